#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

struct RoutineTask;

// A coroutine that resumes on later frames; `Component::StartRoutine` runs it. Inside one, `co_await` a wait below
// or another `Routine`. Routines take their parameters by value and are never capturing lambdas.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineTask;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Names a started routine. An empty handle, or one whose routine has ended, ignores `Stop`.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineTask> task;
};

// What a routine waits for.
class Wait {
public:
    enum class Kind { Frame, GameTime, RealTime, EndOfFrame, Condition };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame waiting);
    void await_resume() const {}

private:
    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
// After this frame's layout and drawing; from an end-of-frame step, after the next frame's.
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
// Game time. Zero ends on the next frame at any time scale.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
// Zero does not suspend.
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}

// Tested at once, then every frame. g++ 12 destroys a temporary closure twice inside `co_await`, so one that owns
// anything must be named in a statement of its own.
template <class Condition>
Wait Until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "name this closure before awaiting it");
    return Wait(std::function<bool()>(condition));
}
