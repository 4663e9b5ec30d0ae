/*
 * Runs a single flicker routine at a time, as PlayAnim stops the old one before it starts another.
 */
#include "shell/new_unit/SpriteAnim.hpp"

#include "engine/core/Random.hpp"
#include "engine/ui/widgets/Image.hpp"

void SpriteAnim::PlayAnim() {
    StopAnim();
    if (sprites.size() > 1) {
        flash = StartRoutine(Flash());
    } else if (!sprites.empty()) {
        image->sprite = sprites.front();
    }
}

Routine SpriteAnim::Flash() {
    while (true) {
        const int shown = lastId;
        while (lastId == shown) lastId = Random::Range(0, static_cast<int>(sprites.size()));
        image->sprite = sprites[lastId];
        co_await RealSeconds(Spacing);
    }
}
