/*
 * Sets the transform and blend, then adds one quad around the owner's origin.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/scene/SceneObject.hpp"

void SpriteRenderer::Draw(DrawList& list, const Viewpoint& view) {
    if (!sprite) return;

    const SceneObject& owner = Owner();
    // At 100 pixels per unit, a sprite of 256 by 256 spans 2.56 units before the owner's scale.
    const Vec2 half = (size == Vec2() ? sprite->Size() / Sprite::PixelsPerUnit : size) / 2.f;
    list.SetTransform(billboard ? Compose(owner.Position(), view.rotation, owner.WorldScale()) : owner.WorldMatrix());
    list.SetBlend(blend);
    list.AddQuad({-half, half}, sprite.Get(), color);
}
