#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Signal.hpp"

// `Background`: the window is minimised. `Overlay`: something outside the game, such as an advert, fills the screen.
enum class PauseCause { Background, Overlay };

namespace Application {
std::string_view Version();

// Where saves and logs live.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// While any cause holds there are no game frames, though real time goes on. Components hear of a change through
// `OnPauseChanged`, between two frames.
void SetPaused(PauseCause cause, bool paused);
bool IsPaused();
bool IsPausedBy(PauseCause cause);

// Raised once per displayed frame with its real seconds, also under an overlay, but not in the background.
// This is what keeps an overlay alive while the game stands still.
Signal<float>& OnOverlayFrame();
} // namespace Application
