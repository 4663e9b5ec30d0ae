#pragma once

#include <functional>
#include <memory>

#include "engine/animation/Ease.hpp"
#include "engine/core/Object.hpp"

struct TweenState;

// `Yoyo` plays every other loop backwards; `Incremental` starts each loop where the last one ended.
enum class LoopKind { Restart, Yoyo, Incremental };

// Names a timed change; engine/animation/Tweens.hpp starts them. A tween runs on game time, on an inactive target too,
// until it completes, is killed or its target is destroyed. After that, like an empty handle, it ignores every call.
//
//     sweep = Tweens::LocalMoveX(arrow, 302, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopKind::Yoyo);
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    // `OutQuad` unless set; `Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    // The start value is read when the delay is over.
    Tween SetDelay(float seconds) const;
    // `count` is the number of plays in all.
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    // Runs on real time, whatever the time scale.
    Tween SetUnscaled() const;
    // After every change of the value, the last one included.
    Tween OnUpdate(Callback callback) const;
    Tween OnLoopEnd(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    // Not yet completed or killed; it may be paused.
    bool IsAlive() const;
    // Jumps to the end and runs the callbacks now. An endless tween has no end and carries on.
    void Complete() const;
    // Leaves the value where it is and runs no callback.
    void Kill() const;
    void Pause() const;
    void Resume() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> state;
};

// Tweens on one timeline, all added in the frame that made them. Each keeps its ease, delay, finite loops and
// callbacks and reads its start value when its turn comes; the clock is the sequence's, whose loops are never
// incremental.
//
//     Sequence(button).Append(Tweens::Scale(button, 0.8f, 0.1f)).Append(Tweens::Scale(button, 1, 0.1f));
class Sequence : public Tween {
public:
    // It dies with `owner`.
    explicit Sequence(const Object& owner);

    // After everything so far.
    Sequence Append(const Tween& step) const;
    Sequence AppendInterval(float seconds) const;
    // Starts together with the step appended last.
    Sequence Join(const Tween& step) const;
    Sequence Insert(float atSeconds, const Tween& step) const;
};
