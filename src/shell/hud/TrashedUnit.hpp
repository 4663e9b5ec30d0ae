#pragma once

#include "engine/animation/Tween.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class Image;
class Sprite;

// What a player sees of a unit thrown in the trash, which itself goes where it was let go, under the bottom bar: its
// picture drops from there into the middle of this object, the bin's place, and goes up in a puff. Real time, like
// the bin.
class TrashedUnit final : public Component {
public:
    void Play(const Ref<Sprite>& picture, Vec2 screenPoint);

    Ref<Image> picture;

private:
    Routine HideWhenSettled();

    Tween fall;

    FIELDS(TrashedUnit, Component, picture)
};
