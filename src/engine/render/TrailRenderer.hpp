#pragma once

#include <vector>

#include "engine/render/StripRenderer.hpp"

// A band from its owner back to where the owner was `seconds` of game time ago.
class TrailRenderer : public StripRenderer {
public:
    void Clear() { marks.clear(); }
    // From the owner backwards.
    std::vector<Vec3> Points() const;

    void OnCreated() override;
    void OnFrame() override;
    void Draw(DrawList& list, const Viewpoint& view) override;

    float seconds = 0.2f;
    float minDistance = 0.08f; // between two points

private:
    struct Mark {
        Vec3 position;
        double time = 0;
    };

    std::vector<Mark> marks; // oldest first

    FIELDS(TrailRenderer, StripRenderer, seconds, minDistance)
};
