#pragma once

#include <vector>

#include "engine/render/DrawList.hpp"
#include "engine/render/Drawable.hpp"

// In world space.
struct ParticleQuad {
    Vec3 position;
    Vec2 size{1, 1};
    float angle = 0;
    Color color;
    Vec3 heading; // for `Stretched`: the sprite's x points this way
};

// Towards the camera, lying level, or towards the camera and along each quad's heading.
enum class ParticleFacing { Billboard, Flat, Stretched };
ENUM_NAMES(ParticleFacing, Billboard, Flat, Stretched)

// The drawing half of a particle system. The simulation is asked for its quads only when a frame is drawn.
class ParticleRenderer : public Drawable {
public:
    bool IsOverlay() const override { return overlay; }
    void Draw(DrawList& list, const Viewpoint& view) override;

    Ref<Sprite> sprite;
    Blend blend = Blend::Alpha;
    ParticleFacing facing = ParticleFacing::Billboard;
    bool overlay = false; // among the overlay canvases, by sorting order

protected:
    virtual void CollectQuads(std::vector<ParticleQuad>& quads) const = 0;

private:
    FIELDS(ParticleRenderer, Drawable, sprite, blend, facing, overlay)
};
