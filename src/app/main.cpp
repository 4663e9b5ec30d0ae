/*
 * Runs the game in a window. `Play` applies the settings, settles the folders, opens the window,
 * builds an engine of the window's picture size, launches the game and stays in the window's loop
 * until that returns. An exception from any of these steps reaches `RunProgram`, which reports it.
 */
#include <chrono>
#include <cstdio>
#include <random>

#include <fmt/core.h>

#include "app/CommandLine.hpp"
#include "app/Folders.hpp"
#include "app/Launch.hpp"
#include "app/StateReport.hpp"
#include "app/UserSettings.hpp"
#include "engine/desktop/GameWindow.hpp"
#include "engine/host/Engine.hpp"
#include "engine/storage/FolderLock.hpp"

namespace {

// Before a window opens; the engine then takes the lock for good.
void RequireUsable(const std::filesystem::path& dataFolder) {
    const FolderLock trial(dataFolder);
}

int Play(const CommandLine& line) {
    // The file goes first, so that --set has the last word.
    if (const auto settings = Folders::UserSettingsFile(); !settings.empty()) UserSettings::ApplyFile(settings);
    for (const std::string& assignment : line.settings) UserSettings::Apply(assignment);

    const std::filesystem::path dataFolder = line.dataFolder.empty() ? Folders::UserData() : line.dataFolder;
    RequireUsable(dataFolder);
    // Looked up ahead of the window, so that missing content is reported without one opening.
    const std::filesystem::path content = Folders::Content();

    // Declared before the engine, so it is destroyed after it.
    GameWindow window("Mergehold", line.size);
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    Engine engine({
        .contentFolders = {content},
        .dataFolder = dataFolder,
        .width = window.PictureSize().x,
        .height = window.PictureSize().y,
        .seed = std::random_device()(),
        .unixSeconds = sinceEpoch.count(),
        .repeatable = false,
        .sound = SoundOutput::Device,
    });
    LaunchGame();
    if (line.reportState) {
        ReportStateChanges([](std::string_view report) {
            fmt::print("{}\n", report);
            // Output to a pipe is held back in blocks; the flush lets a reading program see each
            // line at once.
            std::fflush(stdout);
        });
    }
    window.Run(engine);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram(Program::Game, argc, argv, Play);
}
