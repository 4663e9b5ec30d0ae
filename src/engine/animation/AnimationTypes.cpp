/*
 * Hands the two asset types and the two component types of animation to RegisterTypes in one call.
 */
#include "engine/animation/AnimationTypes.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleEmitter.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/RegisterTypes.hpp"

void RegisterAnimationTypes() {
    RegisterTypes<KeyframeClip, AnimatorGraph, Animator, ParticleEmitter>();
}
