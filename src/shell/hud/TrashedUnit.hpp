#pragma once

#include "engine/animation/Tween.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class Image;
class Sprite;

// What a player sees of a unit thrown in the trash, which itself is destroyed out of sight under the bottom bar: its
// picture drops from where it was let go into the middle of this object, the bin's place, and goes in a puff. It runs
// on real time, as the drag does.
class TrashedUnit final : public Component {
public:
    void Play(const Ref<Sprite>& sprite, Vec2 screenPoint);

    Ref<Image> picture;

private:
    Routine HideWhenSettled();

    Tween fall;

    FIELDS(TrashedUnit, Component, picture)
};
