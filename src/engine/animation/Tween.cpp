/*
 * Handles that reach a tween through a weak pointer, so a call on one that is gone does nothing.
 * The setters only write fields, which the tween reads when it is next stepped. A sequence is
 * itself a tween, whose steps are placed by starting time and stretch its duration.
 */
#include "engine/animation/Tween.hpp"

#include "engine/animation/TweenState.hpp"
#include "engine/core/Log.hpp"

namespace {

template <class T>
Tween Set(const std::weak_ptr<TweenState>& state, T TweenState::*field, T value) {
    if (const auto tween = state.lock()) (*tween).*field = std::move(value);
    return Tween(state);
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    return Set(state, &TweenState::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return Set(state, &TweenState::delay, std::max(seconds, 0.f));
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    // A negative count means endless, and 0 still plays once.
    Set(state, &TweenState::loops, count < 0 ? Forever : std::max(count, 1));
    return Set(state, &TweenState::loopKind, kind);
}

Tween Tween::SetUnscaled() const {
    return Set(state, &TweenState::unscaled, true);
}

Tween Tween::OnUpdate(Callback callback) const {
    return Set(state, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnLoopEnd(Callback callback) const {
    return Set(state, &TweenState::onLoopEnd, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
    return Set(state, &TweenState::onComplete, std::move(callback));
}

bool Tween::IsAlive() const {
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

void Tween::Complete() const {
    const auto tween = state.lock();
    // Seeking an endless tween to its infinite total would mark it finished, so it is left alone.
    if (tween && tween->loops != Forever) tween->Seek(tween->TotalSeconds());
}

void Tween::Kill() const {
    // The running list drops it at the end of the next step. A killed step keeps its time in its
    // sequence.
    Set(state, &TweenState::over, true);
}

void Tween::Pause() const {
    Set(state, &TweenState::paused, true);
}

void Tween::Resume() const {
    Set(state, &TweenState::paused, false);
}

Sequence::Sequence(const Object& owner) : Tween(TweenState::Launch(owner)) {}

// With two steps of 0.1 seconds, the first starts at 0 and the second at 0.1, making the duration
// 0.2.
Sequence Sequence::Append(const Tween& step) const {
    if (const auto sequence = state.lock()) sequence->lastAppendedAt = sequence->duration;
    return Join(step);
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = state.lock()) {
        // A step joined after an interval therefore starts with the interval, not after it.
        sequence->lastAppendedAt = sequence->duration;
        sequence->duration += seconds;
    }
    return *this;
}

Sequence Sequence::Join(const Tween& step) const {
    const auto sequence = state.lock();
    return sequence ? Insert(sequence->lastAppendedAt, step) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& step) const {
    const auto sequence = state.lock();
    const auto added = step.state.lock();
    if (!sequence || !added) return *this;
    if (added->loops == Forever) {
        LogError("An endless tween cannot be a step of a sequence");
        return *this;
    }
    // From here on the sequence drives it: the running list skips and then drops it, and the
    // pointer in `steps` keeps it alive.
    added->isStep = true;
    // Steps with the same start stay in the order they were added.
    const auto place = std::ranges::upper_bound(sequence->steps, atSeconds, {}, &TweenState::Step::at);
    sequence->steps.insert(place, {atSeconds, added});
    sequence->duration = std::max(sequence->duration, atSeconds + added->TotalSeconds());
    return *this;
}
