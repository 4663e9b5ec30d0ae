#pragma once

#include <memory>

#include "engine/gl/FlatPass.hpp"
#include "engine/gl/MeshPass.hpp"
#include "engine/gl/RenderTarget.hpp"
#include "engine/gl/TextureStore.hpp"

// Draws the running scene with OpenGL ES 3.0: each camera's meshes and drawables, then the overlay.
// It needs a current context for as long as it lives, and may outlive an engine.
class SceneRenderer {
public:
    SceneRenderer();

    // At the screen's size.
    void Draw();
    // What was last drawn; null before that.
    const RenderTarget* Frame() const { return frame.get(); }

private:
    struct Picture {
        std::unique_ptr<RenderTarget> target;
        int drawnIn = 0;
    };

    void DrawCamera(const Camera& camera, const RenderTarget& target, bool clear);
    unsigned PictureOf(const Camera& camera, Vec2 pixels);

    TextureStore textures;
    MeshPass meshes;
    FlatPass flats;
    AssetCache<Picture> pictures;
    std::unique_ptr<RenderTarget> frame;
    int frameNumber = 0;
};
