#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "engine/content/EnumNames.hpp"
#include "engine/content/FieldKinds.hpp"
#include "foundation/csv/CsvTable.hpp"
#include "foundation/utilities/Text.hpp"

namespace Quillon::CsvTools {
template <class T>
concept IsPrimitive = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
template <class T>
concept PrimitiveList = FieldKind::IsA<T, std::vector> && IsPrimitive<typename T::value_type>;

// What one cell can hold.
template <class T>
concept Simple = IsPrimitive<T> || PrimitiveList<T>;

// Blanks around anything but a text are ignored. A whole number may be written with a point; halves go to the even one.
template <IsPrimitive T>
std::optional<T> Convert(std::string_view text) {
    const std::string_view word = Trim(text);
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_enum_v<T>) {
        return ParseEnum<T>(word);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (word == "true" || word == "True" || word == "TRUE") return true;
        if (word == "false" || word == "False" || word == "FALSE") return false;
        return std::nullopt;
    } else {
        if (std::is_integral_v<T> && word.find('.') != word.npos) {
            const double whole = std::nearbyint(Convert<float>(word).value_or(NAN));
            using Limits = std::numeric_limits<T>;
            const bool fits =
                whole >= static_cast<double>(Limits::min()) && whole < static_cast<double>(Limits::max()) + 1;
            return fits ? std::optional(static_cast<T>(whole)) : std::nullopt;
        }
        return ParseNumber<T>(word.substr(word.starts_with('+') ? 1 : 0));
    }
}

template <IsPrimitive T>
T ConvertOrFail(std::string_view text, const Cell& cell) {
    const std::optional<T> value = Convert<T>(text);
    if (!value) cell.FailToConvert();
    return *value;
}

// An empty cell leaves the field as it is. A list's items are parted by "," or by `otherSeparator`.
template <Simple T>
void SetValue(T& field, const Cell& cell, char otherSeparator) {
    if (cell.text.empty()) return;
    if constexpr (IsPrimitive<T>) {
        field = ConvertOrFail<T>(cell.text, cell);
    } else {
        field.clear();
        for (const std::string_view group : Split(cell.text, ',')) {
            for (const std::string_view item : Split(group, otherSeparator)) {
                field.push_back(ConvertOrFail<typename T::value_type>(item, cell));
            }
        }
    }
}
} // namespace Quillon::CsvTools
