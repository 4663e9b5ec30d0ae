/*
 * A strip through a fixed list of points, which the base class gives its width, colours and
 * texture.
 */
#pragma once

#include <vector>

#include "engine/render/StripRenderer.hpp"

// Fewer than two points draw nothing.
class LineRenderer : public StripRenderer {
public:
    void Draw(DrawList& list, const Viewpoint& view) override;

    std::vector<Vec3> points;
    // When false, the points move with the owner.
    bool worldSpace = true;
    bool loop = false;

private:
    FIELDS(LineRenderer, StripRenderer, points, worldSpace, loop)
};
