/*
 * Compares one field of the game with a wanted value. The constructor settles that value once,
 * while Holds and Complaint read the field afresh at each call.
 */
#include "playtest/Expectation.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "playtest/Observe.hpp"
#include "playtest/Words.hpp"

Expectation::Expectation(Words& words) : field(words.Next("a field")), written(words.NextValue()) {
    static constexpr std::string_view Comparisons[] = {"==", "!=", "<", "<=", ">", ">="};
    if (std::ranges::count(Comparisons, written) > 0) {
        comparison = written;
        written = words.NextValue();
    }
    // 200 becomes a number; a bare word such as none isn't JSON and stays text.
    try {
        wanted = Json::Parse(written);
    } catch (const JsonError&) {
        wanted = written;
    }
}

bool Expectation::Holds(const Playtest& game) const {
    const Json actual = Observe::Field(game, field);
    if (actual.IsNumber() && wanted.IsNumber()) {
        // With 150 against 200, !=, < and <= hold.
        if (actual.Number() < wanted.Number()) return comparison == "!=" || comparison.starts_with('<');
        if (actual.Number() > wanted.Number()) return comparison == "!=" || comparison.starts_with('>');
        return comparison == "==" || comparison == "<=" || comparison == ">=";
    }
    // A label that shows 200 equals the bare word 200.
    const bool equal = actual == wanted || actual == Json(written);
    // Unless both sides are numbers, the ordering comparisons never hold, even for equal values.
    return comparison == (equal ? "==" : "!=");
}

std::string Expectation::Complaint(const Playtest& game) const {
    const std::string relation = comparison == "==" ? "" : comparison + ' ';
    return fmt::format("{} is {}, expected {}{}", field, Observe::Field(game, field).Dump(), relation, written);
}
