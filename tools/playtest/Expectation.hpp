#pragma once

#include <string>

#include "engine/content/Json.hpp"

class Playtest;
class Words;

// FIELD [COMPARISON] VALUE, as `expect` and `until` take it.
class Expectation {
public:
    explicit Expectation(Words& words);

    bool Holds(const Playtest& game) const;
    // What the field is and what it should be.
    std::string Complaint(const Playtest& game) const;

private:
    std::string field;
    std::string comparison = "==";
    std::string written;
    Json wanted;
};
