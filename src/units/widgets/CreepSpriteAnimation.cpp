/*
 * Picks a sprite list by the creep's heading and steps through it at a fixed rate. One index is
 * shared by all eight directions, so a turn continues the walk cycle instead of restarting it.
 */
#include "units/widgets/CreepSpriteAnimation.hpp"

#include "engine/core/Time.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "units/UnitCreep.hpp"

const CreepSpriteAnimation::Sprites& CreepSpriteAnimation::SpritesFor(float moveAngle) const {
    const std::array clockwise{&spriteList_N, &spriteList_NE, &spriteList_E, &spriteList_SE,
                               &spriteList_S, &spriteList_SW, &spriteList_W, &spriteList_NW};
    constexpr float sector = 45;
    // 22.5 gives 0, north, and 23 gives 1, northeast. An angle of -90 gives -2, which wraps as an
    // unsigned number to index 6, west; this works because the list count, 8, is a power of two.
    const int direction = static_cast<int>(std::ceil(moveAngle / sector - 0.5f));
    return *clockwise[static_cast<std::size_t>(direction) % clockwise.size()];
}

void CreepSpriteAnimation::OnCreated() {
    unit = Owner().Get<UnitCreep>();
    if (!spriteRenderer) spriteRenderer = Owner().Get<SpriteRenderer>();
}

void CreepSpriteAnimation::OnFrame() {
    if (!unit || !spriteRenderer) return;
    spriteCD -= Time::Delta();
    if (spriteCD > 0) return;

    spriteCD = 1 / spriteFrameRate;
    const Sprites& sprites = SpritesFor(unit->GetMoveAngle());
    ++spriteIdx;
    // The wrap uses the current list's size, as the lists may differ in length; an empty list
    // clears the sprite.
    if (!sprites.empty()) spriteIdx %= sprites.size();
    spriteRenderer->sprite = sprites.empty() ? nullptr : sprites[spriteIdx];
}
