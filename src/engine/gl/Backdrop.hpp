#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/gl/FullView.hpp"
#include "engine/gl/MeshPass.hpp"
#include "engine/gl/RenderTarget.hpp"
#include "engine/gl/SceneryKey.hpp"

// Scenery is most of a frame's triangles and pixels, and hardly ever changes. So it is kept as two images, one in the
// sun and one without it, and drawn again only when it or the view has changed. A frame copies the first, and redraws
// only the area around the actors, where their shadows choose between the two.
class Backdrop {
public:
    explicit Backdrop(MeshPass& meshes);

    // Leaves both kinds of mesh, with their depth, in the target's image.
    void Draw(std::span<const PlacedMesh> scenery, std::span<const PlacedMesh> actors, const MeshView& view,
              const RenderTarget& target);

private:
    void Refresh(std::span<const PlacedMesh> scenery, const MeshView& view, const RenderTarget& target);
    // Of the kept scenery, seen that way.
    void Paint(PixelArea area, const ShadowMap& shadows, const MeshView& view) const;

    MeshPass& meshes;
    ShaderProgram program;
    FullView fullView;
    std::unique_ptr<FrameImage> sunny;
    std::unique_ptr<FrameImage> shady;
    std::optional<SceneryKey> kept;
};
