#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/render/Drawable.hpp"

// A sprite centred on its owner, in the owner's x-y plane.
class SpriteRenderer : public Drawable {
public:
    void Draw(DrawList& list, const Viewpoint& view) override;

    Ref<Sprite> sprite;
    Color color;
    Blend blend = Blend::Alpha;
    Vec2 size;              // zero: the sprite's own, at `Sprite::PixelsPerUnit`
    bool billboard = false; // faces the camera, however the owner is turned

private:
    FIELDS(SpriteRenderer, Drawable, sprite, color, blend, size, billboard)
};
