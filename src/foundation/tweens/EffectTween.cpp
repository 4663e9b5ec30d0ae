/*
 * Builds tweens and sequences on the objects passed in and runs the callbacks from their
 * completion. Recipes keep their handle in `s`, while the two moves use `sMove`, so pausing a move
 * leaves other effects alone. A handle reaches just the latest start: a coin shower overwrites `s`
 * for each coin, and again for each pop of the target. `isDone` links `PushEffect` to the routine
 * that `Helper` starts.
 */
#include "foundation/tweens/EffectTween.hpp"

#include "engine/animation/ParticleEmitter.hpp"
#include "engine/animation/Tweens.hpp"
#include "engine/core/Random.hpp"
#include "foundation/pools/ObjectPoolManager.hpp"
#include "foundation/timing/Delays.hpp"

namespace {

constexpr Vec3 Left{-1, 0, 0};

auto& first = ProcessWide<Ref<EffectTween>>();

struct Beat {
    float scale;
    float seconds;
};

// Through multiples of `size`, each at an even pace.
Sequence Pulse(SceneObject& target, Vec3 size, std::initializer_list<Beat> beats) {
    Sequence pulse(target);
    // With a `size` of 2, the beats of `Click` go to 1.6 and back to 2. A last beat of 1 leaves
    // the target at `size`.
    for (const Beat& beat : beats) {
        pulse.Append(Tweens::Scale(target, size * beat.scale, beat.seconds).SetEase(Ease::Linear));
    }
    return pulse;
}

} // namespace

EffectTween* EffectTween::Ins() {
    return first.Get();
}

void EffectTween::OnCreated() {
    if (!first) first = this;
}

void EffectTween::Click(SceneObject& target, Vec3 startScale) {
    s = Pulse(target, startScale, {{0.8f, 0.1f}, {1, 0.1f}});
}

void EffectTween::ShowButton(SceneObject& target, float time) {
    s = Pulse(target, Vec3(1), {{1.5f, time + 0.2f}, {0.9f, 0.15f}, {1.2f, 0.1f}, {1, 0.1f}});
}

void EffectTween::CloseButton(SceneObject& target, Callback callback, float wait) {
    s = Sequence(target)
            .AppendInterval(wait)
            .Append(Tweens::Scale(target, target.LocalScale() * 1.2f, 0.2f))
            .Append(Tweens::Scale(target, 0, 0.3f))
            .OnComplete([&target, callback] {
                // Undoes the shrink to zero before the callback, which finds the target at scale
                // 1, whatever it had at first.
                target.SetLocalScale(1);
                if (callback) callback();
            });
}

void EffectTween::EffectTarget(SceneObject& target, Callback callback) {
    // Coins may land while an earlier pop is under way, so each pop starts from 1 and not from a
    // size in between.
    target.SetLocalScale(1);
    s = Pulse(target, Vec3(1), {{1.1f, 0.2f}, {0.9f, 0.15f}, {1.05f, 0.1f}, {1, 0.1f}}).OnComplete(std::move(callback));
}

void EffectTween::PlayShadow(Vec3 position) {
    SceneObject& blot = *shadow;
    blot.SetPosition(position);
    blot.SetLocalScale(0);
    blot.SetActive(true);
    s = Tweens::Scale(blot, 0.7f, 0.2f).OnComplete([&blot] {
        blot.SetActive(false);
        blot.SetLocalScale(0);
    });
}

void EffectTween::FillAmount(Image& image, float amount, Callback callback, float time) {
    s = Tweens::Fill(image, amount, time).OnComplete(std::move(callback));
}

void EffectTween::FadePage(CanvasGroup& page, Callback callback) {
    s = Tweens::Fade(page, 0, 0.2f).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

void EffectTween::SpinRotate(SceneObject& target, float time, Vec3 angles, Callback callback) {
    s = Tweens::Rotate(target, angles, time).SetEase(Ease::InOutCirc).OnComplete(std::move(callback));
}

void EffectTween::MoveToPos(SceneObject& target, Vec3 to, float time, Callback callback) {
    sMove = Tweens::Move(target, to, time).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

void EffectTween::MoveToPosY(SceneObject& target, float y, float time, Callback callback, Ease ease, float delay) {
    sMove = Tweens::MoveY(target, y, time).SetEase(ease).SetDelay(delay).OnComplete(std::move(callback));
}

void EffectTween::SpawnBall(SceneObject& ball, Vec3 to, Callback callback) {
    s = Tweens::Move(ball, to, 0.5f).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

void EffectTween::ChangeBallFollowPath(SceneObject& ball, std::vector<Vec3> points, Callback callback, float time) {
    s = Tweens::FollowPath(ball, std::move(points), time).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

void EffectTween::ExcuteTrippleBomb(SceneObject& bomb, Vec3 to, Callback callback) {
    // A round trip above, left of, below and right of `to`; the point itself comes last so the
    // bomb ends there.
    s = Tweens::FollowPath(bomb, {to + Direction::Up, to + Left, to - Direction::Up, to - Left, to}, 0.5f)
            .SetEase(Ease::OutQuad)
            .OnComplete(std::move(callback));
}

// An endless sequence does not complete, so the callback hangs on the end of a loop. Path and
// rotation run side by side, which makes a round 2 seconds long, with -1080 degrees for three
// turns.
void EffectTween::StarEffect(SceneObject& star, std::vector<Vec3> points, Callback callback) {
    s = Sequence(star)
            .Append(Tweens::FollowPath(star, std::move(points), 2).SetEase(Ease::InExpo))
            .Join(Tweens::Rotate(star, {0, 0, -1080}, 2).SetEase(Ease::InExpo))
            .SetLoops(Tween::Forever)
            .OnLoopEnd(std::move(callback));
}

void EffectTween::SpawnCoinReward(bool staggered, const SceneObject& coin, Vec3 position, SceneObject& target,
                                  int count, Callback callback) {
    if (coinEffect) coinEffect->Owner().SetPosition(target.Position() + Left * 0.65f);
    if (staggered) {
        StartRoutine(StreamCoins(coin, position, target, count, std::move(callback)));
        return;
    }
    // All coins appear at once, but each waits 0.05 seconds longer than the one before: coin 0
    // lands after 0.1 + 0.2 + 0.75 = 1.05 seconds, coin 4 after 1.25.
    for (int i = 0; i < count; ++i) {
        SceneObject& spawned = *ObjectPoolManager::Spawn(coin, position, {});
        spawned.SetLocalScale(Random::Range(0.5f, 0.8f));
        const Vec3 scattered = position + Vec3(Random::InsideUnitCircle(), 0);
        const Sequence flight = Sequence(spawned)
                                    .Append(Tweens::Move(spawned, scattered, 0.1f))
                                    .AppendInterval(0.2f + 0.05f * static_cast<float>(i));
        SendCoin(flight, spawned, target, 0.75f);
    }
}

// Holds references that can go empty, since the target may be destroyed during a wait. That ends
// the spawning, but the callback still runs.
Routine EffectTween::StreamCoins(Ref<const SceneObject> coin, Vec3 position, Ref<SceneObject> target, int count,
                                 Callback callback) {
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await Seconds(0.075f);
        if (!target) break;
        SceneObject& spawned = *ObjectPoolManager::Spawn(coin, position, {});
        spawned.SetLocalScale(0.8f);
        SendCoin(Sequence(spawned), spawned, *target, 1);
    }
    // A flight takes 1 second, so the last coin lands 0.25 seconds before the callback.
    co_await Seconds(1.25f);
    if (callback) callback();
}

// Adds the last leg to `flight`, which is empty or already holds the scatter and the pause. The
// destination is fixed here, so coins in the air do not follow a target that moves.
void EffectTween::SendCoin(const Sequence& flight, SceneObject& coin, SceneObject& target, float seconds) {
    s = flight.Append(Tweens::Move(coin, target.Position() + Left * 0.7f, seconds))
            .Join(Tweens::Scale(coin, 0.1f, seconds))
            .OnComplete([&coin, self = Ref(*this), target = Ref(target)] {
                // The coin goes back to its pool first, even when this component or the target is
                // gone by now.
                ObjectPoolManager::Unspawn(coin);
                if (!self || !target) return;
                if (self->coinEffect) self->coinEffect->Play();
                self->EffectTarget(*target, {});
            });
}

void EffectTween::PushEffect(SceneObject& target, Vec3 origin, Callback callback) {
    isDone = false;
    // The three steps are measured from this point, so the nudge ends where it began. A target at
    // 2 pushed from 0 goes to 2.1, 1.95 and 2.
    const Vec3 start = target.Position();
    const Vec3 away = Normalized(start - origin);
    s = Sequence(target)
            .Append(Tweens::Move(target, start + away * 0.1f, 0.15f).SetEase(Ease::OutQuart))
            .Append(Tweens::Move(target, start - away * 0.05f, 0.15f).SetEase(Ease::Linear))
            .Append(Tweens::Move(target, start, 0.15f).SetEase(Ease::Linear))
            .OnComplete([self = Ref(*this), callback] {
                if (callback) callback();
                if (self) self->isDone = true;
            });
}

void EffectTween::Helper(Callback callback) {
    StartRoutine(CallWhenDone(std::move(callback)));
}

Routine EffectTween::CallWhenDone(Callback callback) {
    // The flag outlasts its push: after a finished one the wait is over at once, until the next
    // push clears it.
    co_await Until([this] { return isDone; });
    if (callback) callback();
}

void EffectTween::WaitTime(float time, Callback callback) {
    // The assignment drops the old handle, so its wait has to be stopped first or both callbacks
    // would run.
    iWait.Stop();
    iWait = Extensions::StartDelayMethod(*this, time, std::move(callback));
}

void EffectTween::ExcuteCallBack(const Callback& main, const Callback& callback) {
    if (main) main();
    if (callback) callback();
}
