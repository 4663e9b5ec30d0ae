/*
 * Runs the game without a window and moves it on by whole frames. The gestures, and `Wait` while a
 * game is launched, end in `Step`, which also hands each frame's sound to the recording, if there
 * is one. The options gathered in the constructor outlive the engine, so `Prepare` can build the
 * next one from the same folder, size and seed. `Close` must save the calendar and the counts
 * before it destroys the engine.
 */
#include "playtest/Playtest.hpp"

#include <cstdio>
#include <cstdlib>

#include "app/Folders.hpp"
#include "app/Launch.hpp"
#include "app/UserSettings.hpp"
#include "engine/audio/Sounds.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/desktop/OffscreenView.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Input.hpp"
#include "playtest/Recording.hpp"
#include "sdk/local/LocalServices.hpp"

namespace {

// Enough for a fixed step to have seen the change.
constexpr int FramesPerGesture = 3;
constexpr int GlideFrames = 30;

// Unlike `fmt::print`, this does not throw when the output goes to a full disk.
void Echo(std::string_view level, std::string_view text) {
    std::fputs(fmt::format("{}: {}\n", level, text).c_str(), stderr);
}

// This run's, and the player's own, which a test run must not spoil either.
KeptFiles FilesToKeep(const std::filesystem::path& dataFolder) {
    KeptFiles kept{{dataFolder}, {}};
    if (const auto settings = Folders::UserSettingsFile(); !settings.empty()) kept.others.push_back(settings);
    try {
        kept.dataFolders.push_back(Folders::UserData());
    } catch (const FatalError&) {
        // There is no home, and so no save of the player's.
    }
    return kept;
}

} // namespace

Playtest::Playtest(CommandLine commandLine) : line(std::move(commandLine)) {
    options.contentFolders = {Folders::Content()};
    // Chosen once and kept in the options, so a temporary folder too still holds its saves after a
    // `Quit`.
    options.dataFolder = line.dataFolder.empty() ? temporary.emplace().Location() : line.dataFolder;
    if (line.size) {
        options.width = line.size->x;
        options.height = line.size->y;
    }
    if (line.seed) options.seed = *line.seed;
    if (line.clock) options.unixSeconds = static_cast<double>(*line.clock);
    if (!line.record.empty()) {
        // Needs the data folder chosen above. A file it refuses throws here, before an engine is
        // built.
        recording = std::make_unique<Recording>(line.record, line.script, FilesToKeep(options.dataFolder));
        options.sound = SoundOutput::Recording;
    }
    Prepare();
}

Playtest::~Playtest() = default;

void Playtest::Prepare() {
    for (const std::string& assignment : line.settings) UserSettings::Apply(assignment);
    // Whatever the game's log switch says, a tester wants to see what went wrong and nothing else.
    Logger::SetOutputEnabled(false);
    Logger::Listen([](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) Echo("warning", text);
        if (level == LogLevel::Error) Echo("error", text);
    });
    engine = std::make_unique<Engine>(options);
    Device::SetLanguage("en");
    Device::SetLinkOpener([this](const std::string& url) {
        lastLink = url;
        return true;
    });
}

void Playtest::Set(const std::string& assignment) {
    try {
        UserSettings::Apply(assignment);
    } catch (const FatalError& error) {
        throw PlaytestError(error.what());
    }
    // Kept only once it has been applied: `Prepare` applies the list again, and there a bad
    // assignment would end in a `FatalError`.
    line.settings.push_back(assignment);
}

void Playtest::Launch() {
    LaunchGame(line.scene.empty() ? LoadingScene : line.scene);
    launched = true;
    Step();
}

void Playtest::Quit() {
    Close();
    Prepare();
}

void Playtest::Close() {
    // Takes the total, not just this launch's count: 2 from before and 3 now make 5. The sum holds
    // as long as the logger counts from zero again for the next engine.
    earlierErrors = Errors();
    earlierWarnings = Warnings();
    // The next engine starts its calendar here, not back at the command line's clock.
    options.unixSeconds = Time::UnixSeconds();
    launched = false;
    engine.reset();
    view.reset();
}

void Playtest::Kill() {
    // `_Exit` runs no destructors, so the folder's has to run by hand.
    temporary.reset();
    std::_Exit(EXIT_SUCCESS);
}

void Playtest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine->Step();
        if (recording) recording->Append(Sounds::TakeMix());
    }
}

void Playtest::Wait(double seconds) {
    if (!launched) return Time::SetCalendar(Time::UnixSeconds() + seconds);
    // Rounds to the nearest frame, so less than half a frame runs none.
    Step(static_cast<int>(std::lround(seconds / Engine::FrameSeconds)));
}

void Playtest::Settle() {
    engine->WaitForSaves();
    if (launched) LocalServices::FlushLogs();
    if (recording) recording->Flush();
}

std::string Playtest::TakeRecordingFailure() {
    return recording ? recording->TakeFailure() : std::string();
}

void Playtest::Finish() {
    if (!recording) return;
    // Comes first because the flush itself can fail, and that failure must be thrown too.
    recording->Flush();
    if (const std::string failure = recording->TakeFailure(); !failure.empty()) throw FatalError(failure);
}

void Playtest::Screenshot(const std::filesystem::path& file) {
    try {
        if (!view) view = std::make_unique<OffscreenView>();
        engine->Draw([&] { view->Draw(); });
        view->SavePng(file);
    } catch (const ContentError&) {
        // Caught ahead of the general handler, so it keeps its own type.
        throw;
    } catch (const std::runtime_error& error) {
        throw PlaytestError(error.what());
    }
}

void Playtest::Press(Vec2 point) {
    InputFeed::MovePointer(point);
    InputFeed::SetButton(PointerButton::Primary, true);
    Step(FramesPerGesture);
}

void Playtest::MoveTo(Vec2 point) {
    InputFeed::MovePointer(point);
    Step(FramesPerGesture);
}

void Playtest::Release() {
    InputFeed::SetButton(PointerButton::Primary, false);
    Step(FramesPerGesture);
}

void Playtest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Playtest::Glide(Vec2 point) {
    const Vec2 from = Input::PointerPosition();
    // Stops one part short, and `MoveTo` lands on the exact point. From x = 0 to x = 300 the loop
    // goes from 10 to 290.
    for (int frame = 1; frame < GlideFrames; ++frame) {
        InputFeed::MovePointer(Lerp(from, point, static_cast<float>(frame) / GlideFrames));
        Step();
    }
    MoveTo(point);
}

double Playtest::Seconds() const {
    return Time::RealNow();
}

int Playtest::Errors() const {
    return earlierErrors + Logger::ErrorCount();
}

int Playtest::Warnings() const {
    return earlierWarnings + Logger::WarningCount();
}
