#pragma once

#include <cmath>
#include <concepts>
#include <string>

// The form in which most numbers are reported: "05", "12", "123", "-01".
std::string TwoDigits(std::integral auto number) {
    std::string text = std::to_string(number);
    if (number > -10 && number < 10) text.insert(text.size() - 1, 1, '0');
    return text;
}

inline std::string TwoDigits(float number) {
    return TwoDigits(std::llround(number));
}
