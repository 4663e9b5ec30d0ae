#pragma once

#include <vector>

#include "engine/gl/RenderTarget.hpp"

// A few boxes around what changed in a picture. Drawing costs by the pixel, so things that changed far apart, such as a
// turning ring in the middle and a bar at the bottom, keep a box each rather than one that spans the screen between
// them. Boxes that overlap become one, so that no pixel is drawn twice, and past `MaxBoxes` the two whose union adds
// least do: each box is drawn in a pass of its own.
class ChangedAreas {
public:
    static constexpr std::size_t MaxBoxes = 4;

    void Add(PixelArea area);

    const std::vector<PixelArea>& Boxes() const { return boxes; }
    bool IsEmpty() const { return boxes.empty(); }

private:
    std::vector<PixelArea> boxes;
};
