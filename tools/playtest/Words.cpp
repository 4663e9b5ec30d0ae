/*
 * Takes a command line apart from the front. `rest` views what is still unread, and the methods
 * that read cut their piece off through `Take`, which also drops the blanks behind it. So between
 * calls `rest` is empty or starts at a word or a comment. The pieces are views into the caller's
 * text, which must outlive them.
 */
#include "playtest/Words.hpp"

#include <fmt/core.h>

#include "engine/core/ParseNumber.hpp"
#include "playtest/Playtest.hpp"

namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr double LongestWait = 10'000'000;

} // namespace

std::string_view Words::Next(std::string_view what) {
    if (AtEnd()) throw PlaytestError(fmt::format("expected {}", what));
    return Take(rest.find_first_of(Blanks));
}

std::string_view Words::NextValue() {
    if (AtEnd()) throw PlaytestError("expected a value");
    std::size_t length = 0;
    int depth = 0;
    for (bool quoted = false; length < rest.size(); ++length) {
        const char c = rest[length];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Steps over the character behind a backslash, so that an escaped quote does not close
            // the text. After a last backslash `length` ends past `rest`, which `Take` cuts back.
            length += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == ']') {
            depth += c == '[' ? 1 : -1;
        } else if (depth <= 0 && Blanks.find(c) != std::string_view::npos) {
            break;
        }
    }
    return Take(length);
}

double Words::NextSeconds() {
    const std::string_view word = Next("seconds");
    const auto seconds = ParseNumber<double>(word);
    // NaN is refused too, as it fails both comparisons.
    if (seconds && *seconds >= 0 && *seconds <= LongestWait) return *seconds;
    throw PlaytestError(fmt::format("\"{}\" is not a number of seconds", word));
}

std::string_view Words::Path() {
    if (AtEnd()) throw PlaytestError("expected a file");
    // A "#" within a word stays: `a#b.txt # note` gives `a#b.txt`.
    rest = rest.substr(0, rest.find(" #"));
    return Rest();
}

std::string_view Words::Rest() {
    // If only blanks are left, the search gives npos, and npos + 1 is 0.
    return Take(rest.find_last_not_of(Blanks) + 1);
}

void Words::End() const {
    if (!AtEnd()) throw PlaytestError(fmt::format("unexpected \"{}\"", rest));
}

std::string_view Words::Take(std::size_t length) {
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(taken.size());
    SkipBlanks();
    return taken;
}

void Words::SkipBlanks() {
    rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
}
