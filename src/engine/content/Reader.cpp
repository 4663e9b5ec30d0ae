/*
 * Checks JSON values against the kind that a field needs and converts them, throwing an error that
 * begins with the current place. Steps lengthen that place on the way into the document and cut it
 * back on the way out, so they have to end in the reverse order of their creation. Most readers go
 * through Expect, which compares the stored kind without converting.
 */
#include "engine/content/Reader.hpp"

#include <fmt/core.h>

#include "engine/content/TypeInfo.hpp"

namespace {

// The result refers into `from` and lives no longer than it does. `Fail` never returns, so the
// pointer is not null below it.
template <class Kind>
const Kind& Expect(const Reader& reader, const Json& from, std::string_view kind) {
    const Kind* value = from.As<Kind>();
    if (!value) reader.Fail(fmt::format("expected {}", kind));
    return *value;
}

} // namespace

// A dot is added only between names. Starting from "door.json: ", the steps "parts", 2 and "width"
// give "door.json: parts[2].width".
Reader::Step::Step(Reader& reader, std::string_view member) : reader(reader), outerLength(reader.place.size()) {
    if (outerLength > 0 && !reader.place.ends_with(' ')) reader.place += '.';
    reader.place += member;
}

Reader::Step::Step(Reader& reader, std::size_t index) : reader(reader), outerLength(reader.place.size()) {
    reader.place += fmt::format("[{}]", index);
}

void Reader::Fail(std::string_view what) const {
    // Drops trailing colons and blanks, so "door.json: " does not lead to a doubled colon. If
    // nothing else is left, `npos` + 1 wraps to 0 and the place counts as empty.
    const std::string_view where = std::string_view(place).substr(0, place.find_last_not_of(": ") + 1);
    throw JsonError(where.empty() ? std::string(what) : fmt::format("{}: {}", where, what));
}

void Reader::OnUnknownField(const std::type_info& record) const {
    if (mode == Mode::Strict) Fail(fmt::format("{} has no such field", ShortTypeName(record)));
}

void Reader::Read(const Json& from, bool& to) const {
    to = Expect<bool>(*this, from, "true or false");
}

void Reader::Read(const Json& from, float& to) const {
    double number = 0;
    Read(from, number);
    // Checked while still a double, because converting a finite number beyond float's range is
    // undefined. So 1e39 fails, while an infinity passes.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max()) Fail("the number is too large");
    to = static_cast<float>(number);
}

void Reader::Read(const Json& from, double& to) const {
    const auto* text = from.As<std::string>();
    // JSON has no infinite numbers, so they are written as these two texts, the same ones that
    // `ToJson` produces.
    if (text && (*text == "inf" || *text == "-inf")) {
        to = *text == "inf" ? Infinity : -Infinity;
        return;
    }
    if (!from.IsNumber()) Fail("expected a number");
    to = from.Number();
}

void Reader::Read(const Json& from, std::string& to) const {
    to = Text(from);
}

void Reader::Read(const Json& from, Quat& to) const {
    Vec3 degrees;
    // Read as a Vec3, so the forms accepted there are accepted here too.
    Read(from, degrees);
    to = Euler(degrees);
}

void Reader::Read(const Json& from, Color& to) const {
    const std::optional<Color> color = Color::Parse(Text(from));
    if (!color) Fail("expected a colour such as \"#ffcc00\"");
    to = *color;
}

// A single number fills all axes: 2 read into a Vec3 gives 2, 2, 2. A list must have exactly as
// many items as there are axes.
void Reader::ReadAxes(const Json& from, std::span<float> to) const {
    const auto* items = from.As<Json::Array>();
    if (items ? items->size() != to.size() : !from.IsNumber()) Fail(fmt::format("expected {} numbers", to.size()));
    for (std::size_t i = 0; i < to.size(); ++i) Read(items ? (*items)[i] : from, to[i]);
}

std::int64_t Reader::WholeNumber(const Json& from, std::int64_t min, std::int64_t max) const {
    // 3.0 is refused, since the parser stores it as a double, and so is a whole number too large
    // for 64 signed bits.
    const std::int64_t number = Expect<std::int64_t>(*this, from, "a whole number");
    if (number < min || number > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return number;
}

const std::string& Reader::Text(const Json& from) const {
    return Expect<std::string>(*this, from, "a text");
}

const Json::Array& Reader::Items(const Json& from) const {
    return Expect<Json::Array>(*this, from, "a list");
}

const Json::Members& Reader::Members(const Json& from) const {
    const Json::Members& members = Expect<Json::Members>(*this, from, "an object");
    if (mode == Mode::Lenient) return members;
    for (const Json::Member& member : members) {
        // `Find` returns the first member with this key, so a different address means that an
        // earlier one exists. In {"a":1,"a":2} the second "a" fails.
        if (from.Find(member.key) != &member.value) Fail(fmt::format("\"{}\" is given twice", member.key));
    }
    return members;
}

// The default refuses every reference; a reader that can look objects up overrides this.
Object& Reader::Resolve(const std::string& /*reference*/, Accepts /*accepts*/, const std::type_info& /*wanted*/) {
    Fail("a reference cannot be stored here");
}
