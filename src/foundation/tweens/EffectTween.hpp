#pragma once

#include <vector>

#include "engine/animation/Tween.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class CanvasGroup;
class Image;
class ParticleEmitter;

// Ready-made animations for widgets and objects. Every callback may be empty.
class EffectTween : public Component {
public:
    using Callback = Tween::Callback;

    // The first one created.
    static EffectTween* Ins();

    void Click(SceneObject& target, Vec3 startScale);
    void ShowButton(SceneObject& target, float time);
    void CloseButton(SceneObject& target, Callback callback, float wait);
    void EffectTarget(SceneObject& target, Callback callback);
    void PlayShadow(Vec3 position);
    void FillAmount(Image& image, float amount, Callback callback, float time);
    void FadePage(CanvasGroup& page, Callback callback);
    void SpinRotate(SceneObject& target, float time, Vec3 angles, Callback callback);

    void MoveToPos(SceneObject& target, Vec3 to, float time, Callback callback);
    void MoveToPosY(SceneObject& target, float y, float time, Callback callback, Ease ease, float delay);
    // These three act on the last of the two moves above.
    void StopSequence() { sMove.Kill(); }
    void PauseSequence() { sMove.Pause(); }
    void PlaySequence() { sMove.Resume(); }

    void SpawnBall(SceneObject& ball, Vec3 to, Callback callback);
    void ChangeBallFollowPath(SceneObject& ball, std::vector<Vec3> points, Callback callback, float time);
    void ExcuteTrippleBomb(SceneObject& bomb, Vec3 to, Callback callback);
    // Endless; the callback runs at the end of each round.
    void StarEffect(SceneObject& star, std::vector<Vec3> points, Callback callback);
    // Pooled coins fly to `target`, which pops as each arrives. Only the staggered form calls back.
    void SpawnCoinReward(bool staggered, const SceneObject& coin, Vec3 position, SceneObject& target, int count,
                         Callback callback);

    // A nudge away from `origin` and back. `Helper` calls back once a push has completed.
    void PushEffect(SceneObject& target, Vec3 origin, Callback callback);
    void Helper(Callback callback);
    // Replaces the wait that is running.
    void WaitTime(float time, Callback callback);
    static void ExcuteCallBack(const Callback& main, const Callback& callback);

    void OnCreated() override;

    Ref<SceneObject> shadow;
    Ref<ParticleEmitter> coinEffect;
    // The recipe started last, the two moves apart.
    Tween s;
    bool isDone = false;

private:
    Routine StreamCoins(Ref<const SceneObject> coin, Vec3 position, Ref<SceneObject> target, int count,
                        Callback callback);
    void SendCoin(const Sequence& flight, SceneObject& coin, SceneObject& target, float seconds);
    Routine CallWhenDone(Callback callback);

    Tween sMove;
    RoutineHandle iWait;

    FIELDS(EffectTween, Component, shadow, coinEffect)
};
