/*
 * Launches an engine for each test, drives it frame by frame and turns unexpected error lines into
 * test failures. Each launch gives the logger a listener that appends to one shared record;
 * `Logged` marks lines there as expected, and the destructor reports the errors left unmarked. The
 * waiting and pointer calls all advance through `Step`.
 */
#include "support/EngineTest.hpp"

#include <fstream>
#include <mutex>

#include "engine/device/Input.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"

struct EngineTest::Lines {
    struct Line {
        LogLevel level;
        std::string text;
        bool expected = false;
    };

    std::mutex mutex;
    std::vector<Line> all;
};

EngineTest::EngineTest() : lines(std::make_shared<Lines>()) {
    options.contentFolders = {scratch.Location() / "content", SourceFolder() / "tests/content",
                              SourceFolder() / "content"};
    Relaunch();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down are still in the record
    // when it is checked.
    engine.reset();
    for (const Lines::Line& line : lines->all) {
        if (line.level >= LogLevel::Error && !line.expected) ADD_FAILURE() << "logged: " << line.text;
    }
}

void EngineTest::Relaunch() {
    // Without this reset, the assignment below would build the second engine while the first was
    // still alive.
    engine.reset();
    Logger::SetOutputEnabled(false);
    Logger::Listen([lines = lines](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(lines->mutex);
        lines->all.push_back({level, std::string(text)});
    });
    engine = std::make_unique<Engine>(options);
}

void EngineTest::UseDataFolder() {
    options.dataFolder = scratch.Location() / "data";
    Relaunch();
}

void EngineTest::WriteContent(const std::string& file, std::string_view text) {
    // The front folder is the scratch one; a fixture that adds folders must insert them after it,
    // as FrameworkTest does.
    const std::filesystem::path location = options.contentFolders.front() / file;
    std::filesystem::create_directories(location.parent_path());
    std::ofstream(location) << text;
    Resources::SetFolders(options.contentFolders);
}

void EngineTest::LoadScene(std::string_view name) {
    Scenes::Load(name);
    Step();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step();
}

void EngineTest::RunFor(double realSeconds) {
    // Rounds to the nearest whole frame: at 60 frames a second, 0.08 s is 4.8 frames and runs 5.
    Step(static_cast<int>(std::lround(realSeconds / Engine::FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double realSeconds) {
    // A condition that already holds runs no frame, and the last line asks again so that the final
    // frame counts.
    for (double left = realSeconds; left > 0 && !done(); left -= Engine::FrameSeconds) Step();
    return done();
}

void EngineTest::Press(Vec2 point) {
    InputFeed::MovePointer(point);
    InputFeed::SetButton(PointerButton::Primary, true);
    Step(2);
}

void EngineTest::MoveTo(Vec2 point) {
    InputFeed::MovePointer(point);
    Step(2);
}

void EngineTest::Release() {
    InputFeed::SetButton(PointerButton::Primary, false);
    Step(2);
}

void EngineTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

int EngineTest::Logged(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(lines->mutex);
    int count = 0;
    for (Lines::Line& line : lines->all) {
        // The level must match exactly, so asking about one level never excuses a line of a higher
        // one.
        if (line.level != level || line.text.find(text) == std::string::npos) continue;
        line.expected = true;
        ++count;
    }
    return count;
}
