/*
 * Lays out a JSON value over several lines by walking it recursively and leaving scalars, empty
 * containers and keys to Dump, which quotes them.
 */
#include "player_state/files/JsonHelper.hpp"

namespace {

// `lineStart` is a line break plus the current indent, so appending it starts a new line. For
// {"Items":[1]} the member gets 4 spaces, the 1 gets 8, and each closing bracket returns to the
// indent of the line that opened it.
void Write(const Json& json, const std::string& lineStart, std::string& text) {
    const auto* items = json.As<Json::Array>();
    const auto* members = json.As<Json::Members>();
    const std::size_t count = items ? items->size() : members ? members->size() : 0;
    if (count == 0) {
        text += json.Dump();
        return;
    }

    const std::string inner = lineStart + "    ";
    text += items ? '[' : '{';
    for (std::size_t i = 0; i < count; ++i) {
        text += (i > 0 ? "," : "") + inner;
        if (members) text += Json((*members)[i].key).Dump() + ": ";
        Write(items ? (*items)[i] : (*members)[i].value, inner, text);
    }
    text += lineStart + (items ? ']' : '}');
}

} // namespace

std::string JsonHelper::Indented(const Json& json) {
    std::string text;
    Write(json, "\n", text);
    return text;
}
