#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/host/Engine.hpp"
#include "support/Folders.hpp"

// A running engine on the virtual clock. Content comes from what the test writes, then tests/content, then the
// shipped folder. A test fails if it logs an error that it did not ask about through `Logged`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Quits and launches again with `options`. The preferences are kept once `UseDataFolder` has been called.
    void Relaunch();
    void UseDataFolder();

    // `file` has its extension. Write it before its first use.
    void WriteContent(const std::string& file, std::string_view text);
    // Runs the frame in which the scene wakes.
    void LoadScene(std::string_view name);

    void Step(int frames = 1);
    void RunFor(double realSeconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double realSeconds = 120);

    // Real pointer input; each runs the frames it needs.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);

    // How many lines of that level contain `text`.
    int Logged(LogLevel level, std::string_view text);

    TemporaryFolder scratch;
    EngineOptions options;
    std::unique_ptr<Engine> engine;

private:
    struct Lines;
    std::shared_ptr<Lines> lines;
};
