/*
 * Advances each running tween's clock and shows the moment it has reached. `Seek` turns seconds
 * into a loop and a fraction, `Show` eases that and applies it, and `SeekSteps` passes it on to
 * the steps of a sequence, which go through `Seek` in turn. Callbacks may launch, kill or complete
 * tweens on the way, so life is checked again between them.
 */
#include "engine/animation/TweenState.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace {

auto& running = ProcessWide<std::vector<std::shared_ptr<TweenState>>>();

} // namespace

std::shared_ptr<TweenState> TweenState::Launch(const Object& target) {
    auto tween = std::make_shared<TweenState>();
    tween->target = target.GetId();
    return running.emplace_back(std::move(tween));
}

void TweenState::StepAll() {
    // Tweens that a callback launches wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // The reference survives a launch that makes the list grow, since the tweens themselves
        // lie on the heap.
        TweenState& tween = *running[i];
        if (tween.paused || tween.isStep) continue;
        tween.elapsed += tween.unscaled ? Time::RealDelta() : Time::Delta();
        Guarded([&] { tween.Seek(tween.elapsed); });
    }
    std::erase_if(running, [](const auto& tween) { return tween->isStep || !tween->IsAlive(); });
}

float TweenState::TotalSeconds() const {
    return loops == Tween::Forever ? Infinity : delay + duration * static_cast<float>(loops);
}

void TweenState::Seek(double seconds) {
    const bool hasBegun = shownAt >= 0;
    if (!IsAlive() || (seconds < delay && !hasBegun)) return;
    const bool finished = seconds >= TotalSeconds();
    // Any moment past the end becomes the same infinite time, so a step sought there again returns
    // below without repeating its callbacks.
    const double time = finished ? Infinity : std::max(seconds - delay, 0.0);
    if (time == shownAt) return;
    shownAt = time;
    // Once only, so a step replayed by a looping sequence keeps its first start value.
    if (!hasBegun && begin) apply = begin();

    // With a duration of 2, a time of 5 plays 2.5 loops: two ended, and loop 2 is shown at 0.5.
    // Finished after three, it shows loop 2 at 1.
    const double played = finished ? loops : duration > 0 ? time / duration : 0;
    const int ended = static_cast<int>(played);
    const int loop = finished ? loops - 1 : ended;
    const int endedBefore = std::exchange(loopsEnded, ended);
    // The steps of a sequence finish their loop before they are wound back for the next.
    if (loop > endedBefore && !steps.empty()) Show(loop - 1, 1);
    Show(loop, static_cast<float>(played - loop));

    if (onUpdate && IsAlive()) onUpdate();
    for (int i = endedBefore; i < ended && onLoopEnd && IsAlive(); ++i) onLoopEnd();
    if (!finished || !IsAlive()) return;
    // A step stays alive, since its sequence may wind it back and play it again.
    over = !isStep;
    if (onComplete) onComplete();
}

void TweenState::Show(int loop, float fraction) {
    const bool backwards = loopKind == LoopKind::Yoyo && loop % 2 == 1;
    // The fraction is mirrored before easing, so the way back retraces the way there.
    const float progress = Eased(ease, backwards ? 1 - fraction : fraction);
    if (apply) apply(loopKind == LoopKind::Incremental ? static_cast<float>(loop) + progress : progress);
    SeekSteps(progress * duration);
}

// Going back, the later steps go first, so that the earliest has the last word on a value they share.
void TweenState::SeekSteps(float seconds) {
    const bool backwards = seconds < std::exchange(stepsAt, seconds);
    for (std::size_t i = 0; i < steps.size() && IsAlive(); ++i) {
        const Step& step = steps[backwards ? steps.size() - 1 - i : i];
        // At the end each step gets its own total, as the subtraction could round to just short of
        // it. A negative time is ignored by a step that has not begun and rewinds one that has.
        step.tween->Seek(seconds >= duration ? step.tween->TotalSeconds() : seconds - step.at);
    }
}
