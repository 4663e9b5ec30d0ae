#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/CommandLine.hpp"
#include "engine/core/Math.hpp"
#include "engine/host/Engine.hpp"
#include "engine/storage/TemporaryFolder.hpp"

class OffscreenView;
class Recording;

// A command could not do what it was asked. The game is unharmed.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The real game without a window, on a virtual clock, driven through a player's pointer.
// Between a quit and the next launch the engine stands ready, so preferences can be written and time can pass.
class Playtest {
public:
    explicit Playtest(CommandLine line);
    ~Playtest();

    // KEY=VALUE; it also holds for later launches.
    void Set(const std::string& assignment);
    void Launch();
    // Ends the game in good order and stands ready again.
    void Quit();
    // The two halves of `Quit`. Between them the data folder is free, and nothing else may be called.
    void Close();
    void Prepare();
    // Ends the process, saving nothing more.
    [[noreturn]] void Kill();
    bool IsLaunched() const { return launched; }

    void Step(int frames = 1);
    void Wait(double seconds);
    // Returns when the saves already begun, the services' logs and the recording are on disk.
    void Settle();
    // Why the recording stopped, once; empty while it goes on, and without one.
    std::string TakeRecordingFailure();
    // At the end of the run: throws a `FatalError` if the recording is not whole and nobody has been told.
    void Finish();
    void Screenshot(const std::filesystem::path& file);

    // Each runs a few frames.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    // Moves a held pointer there over half a second.
    void Glide(Vec2 point);

    // Real seconds since the last launch.
    double Seconds() const;
    // Over all launches.
    int Errors() const;
    int Warnings() const;
    const std::string& LastLink() const { return lastLink; }

    // The gold at the last `mark` command.
    std::int64_t markedGold = 0;

private:
    CommandLine line;
    std::optional<TemporaryFolder> temporary;
    EngineOptions options;
    std::unique_ptr<OffscreenView> view;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Recording> recording;
    bool launched = false;
    int earlierErrors = 0;
    int earlierWarnings = 0;
    std::string lastLink;
};
