#pragma once

#include <string_view>

// The words of one command line, taken from the front. A missing or surplus one throws a `PlaytestError`.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) { SkipBlanks(); }

    // Only a comment, if anything, is left.
    bool AtEnd() const { return rest.empty() || rest.front() == '#'; }
    std::string_view Next(std::string_view what);
    // A word, or a JSON text or list that may hold blanks.
    std::string_view NextValue();
    double NextSeconds();
    // All that is left before a comment, blanks included.
    std::string_view Path();
    // All that is left, a "#" included.
    std::string_view Rest();
    void End() const;

private:
    std::string_view Take(std::size_t length);
    void SkipBlanks();

    std::string_view rest;
};
