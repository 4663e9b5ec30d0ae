#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

class Sprite;
class SpriteRenderer;
class UnitCreep;

// Walks a flat creep through the sprites of the compass direction that it moves in. North is the world's forward.
class CreepSpriteAnimation final : public Component {
public:
    using Sprites = std::vector<Ref<Sprite>>;

    // An angle on the border between two directions belongs to the lower one.
    const Sprites& SpritesFor(float moveAngle) const;

    void OnCreated() override;
    void OnFrame() override;

    Sprites spriteList_N, spriteList_NE, spriteList_E, spriteList_SE;
    Sprites spriteList_S, spriteList_SW, spriteList_W, spriteList_NW;
    Ref<SpriteRenderer> spriteRenderer; // the one on this object unless it is set
    float spriteFrameRate = 10;

private:
    Ref<UnitCreep> unit;
    float spriteCD = 0;
    std::size_t spriteIdx = 0;

    FIELDS(CreepSpriteAnimation, Component, spriteList_N, spriteList_NE, spriteList_E, spriteList_SE, spriteList_S,
           spriteList_SW, spriteList_W, spriteList_NW, spriteRenderer, spriteFrameRate)
};
