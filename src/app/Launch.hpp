#pragma once

#include <string_view>

inline constexpr std::string_view LoadingScene = "Loading";

// Starts the game on a running engine whose settings have been applied. The scene wakes in the next frame.
void LaunchGame(std::string_view scene = LoadingScene);
