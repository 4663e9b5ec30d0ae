#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/gl/AssetCache.hpp"
#include "engine/gl/MeshBuffers.hpp"
#include "engine/gl/MeshShaders.hpp"
#include "engine/gl/ShadowMap.hpp"
#include "engine/render/SunLight.hpp"

class MeshRenderer;
class RenderTarget;
class TextureStore;

// A renderer with a model, and where to draw it.
struct PlacedMesh {
    const MeshRenderer* renderer = nullptr;
    Mat4 matrix{1};
    float outline = 0;

    MeshInstance Instance() const;
};

struct MeshView {
    Mat4 toClip{1};
    Vec3 forward;
    Lighting lighting;
    Color clearColor;
    bool softShadows = false; // also where they are costly

    bool operator==(const MeshView&) const = default;
};

// Draws lit meshes: their shadows, the solid ones by instances, their outlines, then those that are see-through.
class MeshPass {
public:
    explicit MeshPass(TextureStore& textures);

    void BeginFrame() { buffers.DropDead(); }
    // Into the target's image, with their depth.
    void Draw(std::span<const PlacedMesh> meshes, const MeshView& view, const RenderTarget& target);
    // Into whatever `begin` prepares once their shadows are known.
    void Draw(std::span<const PlacedMesh> meshes, const MeshView& view,
              const std::function<void(const ShadowMap&)>& begin);

private:
    struct Item;
    using Items = std::vector<const Item*>;

    Item MakeItem(const PlacedMesh& placed, const MeshView& view);
    void DrawShadows(const std::vector<Item>& items, const MeshView& view);
    void DrawTranslucent(Items items, unsigned features, const MeshView& view);
    // Neighbours that share their mesh and texture become one call.
    void DrawItems(const Items& items, MeshBuffers::Triangles triangles, unsigned features, const MeshView& view);
    void UseProgram(unsigned features, const MeshView& view);

    TextureStore& textures;
    bool software = IsSoftwareGl();
    MeshShaders shaders;
    ShadowMap shadowMap;
    AssetCache<MeshBuffers> buffers;
    GlObject instances{GlObject::Kind::Buffer};
};
