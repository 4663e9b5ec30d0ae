#pragma once

#include <string_view>

// The resource paths of the windows. Only the debug window is shipped.
namespace ScreenIds {
inline constexpr std::string_view GameOverWindow = "Screens/GameOverWindow";
inline constexpr std::string_view CompleteLevelWindow = "Screens/CompleteLevelWindow";
inline constexpr std::string_view UIPlay = "Screens/UIPlay";
inline constexpr std::string_view CheatPopup = "Screens/CheatPopup";
} // namespace ScreenIds
