/*
 * Formats numbers and texts, parses compact times and holds the process-wide pause flag, which
 * changes together with the time scale.
 */
#include "foundation/utilities/UtilityGame.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/ParseNumber.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Device.hpp"

namespace UtilityGame {
namespace {

struct Magnitude {
    float from;
    float tenth;
    char suffix;
};

// Largest first, since the first entry that fits wins. `tenth` is a tenth of the suffix's unit, so
// 19 999 / 100 is cut to 199 and shown as 19.9.
constexpr std::array<Magnitude, 4> Magnitudes{
    {{1e12f, 1e11f, 'T'}, {1e9f, 1e8f, 'B'}, {1e6f, 1e5f, 'M'}, {1e4f, 1e2f, 'K'}}};

bool& isGamePause = ProcessWide(false);

} // namespace

std::string ConvertKMT(float number) {
    for (const auto [from, tenth, suffix] : Magnitudes) {
        // Written as a negation so that NaN fits no entry and, like negative numbers, is printed
        // plain.
        if (!(number >= from)) continue;
        std::string text = fmt::format("{:.1f}", static_cast<double>(std::trunc(number / tenth)) / 10);
        if (text.ends_with(".0")) text.resize(text.size() - 2);
        return text + suffix;
    }
    return fmt::format("{}", number);
}

std::string FormatList(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        return "Error Content!";
    }
}

bool IsGamePause() {
    return isGamePause;
}

void PauseGame() {
    Time::SetScale(0);
    isGamePause = true;
}

// Pauses are not counted: one call ends them all, and the scale becomes 1 whatever it was before.
void UnPauseGame() {
    Time::SetScale(1);
    isGamePause = false;
}

bool IsNoneConnectInternet() {
    return !Device::IsReachable();
}

DateTime ConvertStringTime(std::string_view text) {
    const auto field = [text](std::size_t start, std::size_t length) {
        const std::string_view digits = text.substr(start, length);
        const auto number = ParseNumber<int>(digits);
        // The length check catches a cut-off field such as "1" for "10", which would parse. A
        // start beyond the end already throws in `substr`.
        if (!number || digits.size() < length) throw std::invalid_argument(fmt::format("not a time: {}", text));
        return *number;
    };
    return DateTime{field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2), field(12, 2)}.Checked();
}
} // namespace UtilityGame
