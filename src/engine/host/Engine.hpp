#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Sounds.hpp"

class PreferenceStore;

struct EngineOptions {
    std::vector<std::filesystem::path> contentFolders;
    // Empty keeps the preferences in memory only.
    std::filesystem::path dataFolder;
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;
    double unixSeconds = 1'750'000'000;
    // Background work answers in the same frame on every run; see `Worker::SetLockstep`.
    bool repeatable = true;
    SoundOutput sound = SoundOutput::None;
};

// The running engine, with no window of its own; there is one at a time. A host feeds it input and time.
// Destroying it quits in good order and brings all process-wide state back to its launch values.
class Engine {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    // Throws a `FatalError` when the data folder cannot be used.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    // One frame, `realSeconds` after the last. `draw` is called at the frame's drawing phase.
    void Step(double realSeconds = FrameSeconds, const std::function<void()>& draw = {});

    // Calls `draw` as a frame would, but between two frames and with no time passing.
    void Draw(const std::function<void()>& draw);

    // Returns when every commit already begun or asked for is on disk.
    void WaitForSaves();

private:
    void GameFrame(double realSeconds, const std::function<void()>& draw);
    void OverlayFrame(const std::function<void()>& draw);
    // What a frame has reported of the pause.
    struct PauseReports {
        int left;
        // Those that changed the pause as they heard of it.
        std::vector<std::string> changers;
    };
    void ReportPause(PauseReports& reports);
    void TellOfPauseLoop(const PauseReports& reports);

    std::unique_ptr<PreferenceStore> store;
    bool paused = false;
    bool isPauseLoopTold = false;
};
