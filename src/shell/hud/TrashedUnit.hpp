#pragma once

#include "engine/animation/Tween.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class Image;
class Sprite;

// What a player sees of a unit thrown in the trash. The bin lies in front of the world, so while the unit is held over
// it the unit's picture stands in for it, in front of the bin and above the finger; let go, the picture drops from
// there into the middle of this object, the bin's place, and goes in a puff. It runs on real time, as the drag does.
class TrashedUnit final : public Component {
public:
    // `screenPoint` is where the unit is held.
    void Hold(const Ref<Sprite>& sprite, Vec2 screenPoint);
    void LetGo();
    void Play(const Ref<Sprite>& sprite, Vec2 screenPoint);

    Ref<Image> held;
    Ref<Image> picture;

private:
    Routine HideWhenSettled();

    Tween fall;

    FIELDS(TrashedUnit, Component, held, picture)
};
