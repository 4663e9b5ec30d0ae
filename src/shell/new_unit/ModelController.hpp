#pragma once

#include "engine/animation/Animator.hpp"
#include "engine/scene/SceneObject.hpp"

// Animates a model in the showcase, where the game stands still.
class ModelController final : public Component {
public:
    void DoIdle() {
        if (anim) anim->SetTrigger("ToIddle");
    }

    void OnCreated() override {
        if (!anim) anim = Owner().Get<Animator>();
        if (anim) anim->SetUnscaled(true);
    }

private:
    Ref<Animator> anim;

    FIELDS(ModelController, Component, anim)
};
