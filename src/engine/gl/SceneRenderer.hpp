#pragma once

#include <memory>
#include <optional>

#include "engine/gl/Backdrop.hpp"
#include "engine/gl/FlatPass.hpp"
#include "engine/gl/MeshPass.hpp"
#include "engine/gl/PictureKey.hpp"
#include "engine/gl/RenderTarget.hpp"
#include "engine/gl/Surround.hpp"
#include "engine/gl/TextureStore.hpp"

// Draws the running scene with OpenGL ES 3.0: the main camera's meshes and drawables, then the overlay. Software
// drawing costs by the pixel, so what holds still is drawn once: a frame that would show what the last one showed is
// not drawn again, nothing is drawn that the overlay covers whole, and on such a cover only the pixels of what has
// changed are. It needs a current context for as long as it lives, and may outlive an engine.
class SceneRenderer {
public:
    SceneRenderer();

    // The picture at the screen's size, and what a window of that size shows around it. False when the window would
    // show what it was last given, and nothing was drawn; with no window, when the last picture still holds.
    bool Draw(std::optional<glm::ivec2> windowPixels = {});
    // What was last drawn; null before that.
    const FrameImage* Frame() const { return frame ? &frame->Image() : nullptr; }
    // Into the window's framebuffer: what was last drawn, in the middle, with its surroundings. After `Draw`.
    void Present(glm::ivec2 windowPixels);
    // What `Present` shows, as an image of its own.
    const FrameImage& Framed(glm::ivec2 windowPixels);

private:
    struct Picture {
        std::unique_ptr<RenderTarget> target;
        int drawnIn = 0;
    };

    // What a camera sees, gathered but not yet drawn.
    struct Sight {
        MeshView view;
        DrawList drawables;
        std::vector<PlacedMesh> scenery; // kept apart on the screen alone
        std::vector<PlacedMesh> actors;
    };

    // False when the last picture still holds, and nothing was drawn.
    bool DrawPicture();
    Sight See(const Camera& camera, const RenderTarget& target) const;
    void DrawSight(const Sight& sight, const RenderTarget& target);
    unsigned PictureOf(const Camera& camera, Vec2 pixels);
    const FrameImage& Around(glm::ivec2 windowPixels);
    // True when what the surround shows has changed.
    bool UpdateSurround(glm::ivec2 windowPixels);

    TextureStore textures;
    MeshPass meshes;
    Backdrop backdrop;
    FlatPass flats;
    std::unique_ptr<Surround> surround; // made when a window first differs in shape from the picture
    std::optional<Surround::Scene> shown;
    AssetCache<Picture> pictures;
    std::unique_ptr<RenderTarget> frame;
    std::optional<PictureKey> drawn; // what `frame` shows
    int frameNumber = 0;
    int drawnIn = 0; // the frame that last drew `frame`
};
