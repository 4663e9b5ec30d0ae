/*
 * Places a copy of the points in the world, through the owner unless they are there already, and
 * leaves the rest to DrawStrip.
 */
#include "engine/render/LineRenderer.hpp"

#include "engine/scene/SceneObject.hpp"

void LineRenderer::Draw(DrawList& list, const Viewpoint& view) {
    std::vector<Vec3> placed = points;
    if (!worldSpace) {
        for (Vec3& point : placed) point = Owner().TransformPoint(point);
    }
    DrawStrip(list, view, placed, loop);
}
