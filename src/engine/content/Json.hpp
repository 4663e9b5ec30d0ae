#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A parsed JSON value whose members keep their order. It keeps the parser's heavy header out of every other file.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    // Defined out of line, where `Member` is complete.
    Json();
    Json(bool flag);
    Json(int number);
    Json(std::int64_t number);
    Json(double number);
    Json(const char* text);
    Json(std::string text);
    Json(Array items);
    Json(Members members);

    // Comments are allowed. Throws a `JsonError` that gives the line and column; nesting is limited, so no text can
    // exhaust the stack.
    static Json Parse(std::string_view text);
    // On one line, without blanks. Bytes that are not UTF-8 become replacement characters.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    // Null unless the value is of that kind: `bool`, `std::int64_t`, `double`, `std::string`, `Array` or `Members`.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&value);
    }
    bool IsNumber() const { return As<std::int64_t>() || As<double>(); }
    // 0 unless it is a number.
    double Number() const;
    // Null unless this is an object with that member.
    const Json* Find(std::string_view key) const;

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};
