#pragma once

#include <cstdint>

#include "engine/core/ProcessWide.hpp"

// The one clock: game time, real time and the calendar. Moments are doubles, so a long run loses no precision;
// spans are floats.
class Time {
public:
    static constexpr float FixedStep = 0.02f;

    // Game seconds since launch; inside a fixed step, the moment of that step.
    static double Now() { return clock.inFixedStep ? clock.fixedNow : clock.now; }
    // Game seconds of this frame; inside a fixed step, `FixedStep`.
    static float Delta() { return clock.inFixedStep ? FixedStep : clock.delta; }
    // Real seconds since launch, as of this frame. They go on at any time scale and while the application is paused.
    static double RealNow() { return clock.realNow; }
    // Real seconds of this frame, capped after a stall.
    static float RealDelta() { return clock.realDelta; }
    static std::int64_t UnixNow() { return static_cast<std::int64_t>(UnixSeconds()); }
    static double UnixSeconds() { return clock.unixAtLaunch + clock.realNow; }
    // Seconds that the player has lived through since launch, on a clock that never goes back: real time, and the
    // calendar's leaps ahead, such as a sleep of the machine. A calendar set back, as a player can do, takes nothing
    // from it, so a span measured on it depends on nobody looking while it lasts.
    static double LivedNow() { return clock.livedNow; }
    static std::int64_t Frame() { return clock.frame; }

    static float Scale() { return clock.frozen ? 0 : clock.scale; }
    // Takes effect from the next frame; at 0 no further fixed step runs in this one either.
    static void SetScale(float scale);
    // While frozen the scale reads 0. The one last set is kept, and counts again afterwards.
    static void SetFrozen(bool frozen) { clock.frozen = frozen; }

    // For the frame loop. The calendar at launch, before anything is lived; then the calendar as it now reads.
    static void StartCalendar(double unixSeconds);
    static void SetCalendar(double unixSeconds);
    static void PassRealTime(double seconds);
    static void BeginFrame(double realSeconds);
    static bool BeginFixedStep();
    static void EndFixedStep() { clock.inFixedStep = false; }

private:
    struct Clock {
        Clock() {}
        double now = 0;
        double fixedNow = 0;
        double realNow = 0;
        double unixAtLaunch = 0;
        double livedNow = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        std::int64_t frame = 0;
        bool inFixedStep = false;
        bool frozen = false;
    };

    static inline Clock& clock = ProcessWide<Clock>();
};
