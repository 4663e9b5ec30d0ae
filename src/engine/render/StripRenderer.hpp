#pragma once

#include <span>

#include "engine/render/DrawList.hpp"
#include "engine/render/Drawable.hpp"

// A band along a row of points: what lines and trails share. Widths are world units, whatever the owner's scale.
class StripRenderer : public Drawable {
public:
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor;
    Color endColor;
    Blend blend = Blend::Alpha;
    bool flat = false; // lies level instead of facing the camera
    // Its x runs along the band: once over the whole length, or when `tiled` once per world unit.
    Ref<Sprite> texture;
    bool tiled = false;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset;

protected:
    void DrawStrip(DrawList& list, const Viewpoint& view, std::span<const Vec3> worldPoints, bool closed) const;

private:
    FIELDS(StripRenderer, Drawable, startWidth, endWidth, widthMultiplier, startColor, endColor, blend, flat, texture,
           tiled, textureScale, textureOffset)
};
