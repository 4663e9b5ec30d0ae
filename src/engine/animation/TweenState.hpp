#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Tweens.hpp"

// What a `Tween` handle names: a single change, or a sequence of steps. The list of running tweens owns it, or the
// sequence that it is a step of.
struct TweenState {
    struct Step {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    static std::shared_ptr<TweenState> Launch(const Object& target);
    static void StepAll();

    bool IsAlive() const { return !over && target.IsLive(); }
    // The delay and all the loops; infinite for an endless tween.
    float TotalSeconds() const;
    // Shows the moment `seconds` after its launch and runs the callbacks that lie on the way there.
    void Seek(double seconds);

    Object::Id target;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool unscaled = false;
    bool paused = false;
    bool over = false;
    bool isStep = false;

    std::function<Tweens::Apply()> begin;
    Tween::Callback onUpdate;
    Tween::Callback onLoopEnd;
    Tween::Callback onComplete;

    // By starting time.
    std::vector<Step> steps;
    float lastAppendedAt = 0;

private:
    void Show(int loop, float fraction);
    void SeekSteps(float seconds);

    Tweens::Apply apply;
    double elapsed = 0;
    double shownAt = -1;
    float stepsAt = 0;
    int loopsEnded = 0;
};
