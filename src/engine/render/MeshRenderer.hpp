#pragma once

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class Model;
class Sprite;

// Draws a model, lit, at its owner. Renderers of one model are drawn together as instances.
class MeshRenderer : public Component {
public:
    static std::vector<MeshRenderer*> Running();

    void OnEnabled() override;
    void OnDisabled() override;

    Ref<Model> model;
    Color tint;              // multiplies the model's colours; an alpha below 1 makes it see-through
    Color flash{1, 1, 1, 0}; // covers them by its alpha
    Ref<Sprite> texture;     // multiplies them too, and repeats
    Vec2 textureScale{1, 1};
    Vec2 textureOffset;
    float blendWeight = 0; // 0 to 100: how far the model has moved into its blend shape
    float outline = 0;     // a dark contour this many world units wide; it costs a second drawing of the model
    bool castsShadow = true;
    // Scenery costs next to nothing in a frame in which no scenery changes, and much in one in which any does. It takes
    // the shadows of other meshes, but casts none on them.
    bool scenery = false;

private:
    LiveLink link;

    FIELDS(MeshRenderer, Component, model, tint, flash, texture, textureScale, textureOffset, blendWeight, outline,
           castsShadow, scenery)
};
