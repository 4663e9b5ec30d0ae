/*
 * Keeps the application's settings and pause flags in process-wide variables, which a reset
 * returns to their launch values, such as a target of 60 frames per second. The functions only
 * store or hand out these variables: `SetPaused` flips a flag and tells nobody.
 */
#include "engine/core/Application.hpp"

#include <bitset>

#include "engine/core/ProcessWide.hpp"

namespace {

auto& dataFolder = ProcessWide<std::filesystem::path>();
// One bit per `PauseCause`, so clearing one cause leaves the game paused while the other holds.
auto& pauseCauses = ProcessWide<std::bitset<2>>();
auto& onOverlayFrame = ProcessWide<Signal<float>>();
int& targetFrameRate = ProcessWide(60);

} // namespace

std::string_view Application::Version() {
    return MERGEHOLD_VERSION;
}

const std::filesystem::path& Application::DataFolder() {
    return dataFolder;
}

void Application::SetDataFolder(std::filesystem::path folder) {
    dataFolder = std::move(folder);
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

void Application::SetPaused(PauseCause cause, bool paused) {
    pauseCauses[static_cast<std::size_t>(cause)] = paused;
}

bool Application::IsPaused() {
    return pauseCauses.any();
}

bool Application::IsPausedBy(PauseCause cause) {
    return pauseCauses[static_cast<std::size_t>(cause)];
}

Signal<float>& Application::OnOverlayFrame() {
    return onOverlayFrame;
}
