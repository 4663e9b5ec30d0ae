/*
 * Parses text into a Json tree and writes it back, with nlohmann's library confined to this side
 * of the class. Parsing feeds the library's events to TreeBuilder, which keeps a stack of
 * unfinished containers and stores each finished value in the one around it. Dumping goes the
 * other way, through a temporary library document.
 */
#include "engine/content/Json.hpp"

#include <utility>

#include <nlohmann/json.hpp>

namespace {

using Document = nlohmann::ordered_json;

// Also bounds the recursion of code that walks or destroys a parsed tree. A hundred open
// containers are accepted; opening one more throws.
constexpr std::size_t DeepestNesting = 100;

// Builds the tree from the parser's events. Repeated keys are all kept, so a reader can object to them.
class TreeBuilder {
public:
    Json root;

    // The parser calls these by name.
    bool null() { return Put({}); }
    bool boolean(bool flag) { return Put(flag); }
    bool number_integer(std::int64_t number) { return Put(number); }
    // The tree has no unsigned kind, so a number above the signed range becomes a double:
    // 9223372036854775808 is stored as a floating-point value.
    bool number_unsigned(std::uint64_t number) {
        return std::in_range<std::int64_t>(number) ? Put(static_cast<std::int64_t>(number))
                                                   : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string& /*text*/) { return Put(number); }
    bool string(std::string& text) { return Put(std::move(text)); }
    static bool binary(Document::binary_t& /*bytes*/) { return false; }
    bool start_object(std::size_t /*size*/) { return Open(true); }
    bool start_array(std::size_t /*size*/) { return Open(false); }
    bool key(std::string& name) {
        // The member starts as null; the next value that is put at this level fills it in.
        open.back().members.push_back({std::move(name), {}});
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    static bool parse_error(std::size_t /*offset*/, const std::string& /*token*/, const std::exception& error) {
        const std::string_view message = error.what();
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    // An unfinished object or array; `isObject` tells which of the two lists is in use.
    struct Container {
        bool isObject = false;
        Json::Array items;
        Json::Members members;
    };

    bool Open(bool isObject) {
        if (open.size() == DeepestNesting) throw JsonError("nested too deeply");
        open.push_back({isObject});
        return true;
    }

    // The container must leave the stack before it is put, or it would land inside itself. For
    // {"a":[1]}, closing the array uncovers the object, and the array becomes the value of "a".
    bool Close() {
        Container closed = std::move(open.back());
        open.pop_back();
        return Put(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.items)));
    }

    // Stores a value as the root, as the value of the latest key, or as the next item. Returning
    // true tells the parser to go on.
    bool Put(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().value = std::move(value);
        } else {
            open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
};

Document ToDocument(const Json& json) {
    if (const auto* flag = json.As<bool>()) return *flag;
    if (const auto* whole = json.As<std::int64_t>()) return *whole;
    if (const auto* number = json.As<double>()) return *number;
    if (const auto* text = json.As<std::string>()) return *text;
    // Stays null if neither branch below applies.
    Document document;
    if (const auto* items = json.As<Json::Array>()) {
        document = Document::array();
        for (const Json& item : *items) document.push_back(ToDocument(item));
    } else if (const auto* members = json.As<Json::Members>()) {
        document = Document::object();
        // With a repeated key the last value wins, at the first one's position.
        for (const auto& [key, value] : *members) document[key] = ToDocument(value);
    }
    return document;
}

} // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
// Without this overload an int literal would be ambiguous between bool, std::int64_t and double.
Json::Json(int number) : value(std::int64_t{number}) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
// Without this overload a string literal would turn into a bool, because a pointer converts to
// bool before std::string is considered.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}

Json::Json(Members members) : value(std::move(members)) {}

Json Json::Parse(std::string_view text) {
    TreeBuilder builder;
    // The first flag demands that nothing follows the value, the second lets comments through. The
    // result can be ignored because errors are thrown.
    Document::sax_parse(text, &builder, Document::input_format_t::json, true, true);
    return std::move(builder.root);
}

std::string Json::Dump() const {
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

double Json::Number() const {
    // Whole numbers beyond 2^53 may be rounded: 9007199254740993 gives 9007199254740992.
    if (const auto* whole = As<std::int64_t>()) return static_cast<double>(*whole);
    const auto* number = As<double>();
    return number ? *number : 0;
}

const Json* Json::Find(std::string_view key) const {
    if (const auto* members = As<Members>()) {
        // A linear search that yields the first of repeated keys; the Reader's check for
        // duplicates relies on this.
        for (const Member& member : *members) {
            if (member.key == key) return &member.value;
        }
    }
    return nullptr;
}

bool Json::operator==(const Json& other) const {
    // Kinds must match as well as values, so a whole 1 differs from 1.0, and objects with the same
    // members in another order are unequal.
    return value == other.value;
}
