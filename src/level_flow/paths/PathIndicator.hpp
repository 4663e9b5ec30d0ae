#pragma once

#include "engine/scene/Component.hpp"

class LineRenderer;
class Path;

// Draws the shortest way from a path to an end as a line with a scrolling texture, and keeps up with the towers.
class PathIndicator final : public Component {
public:
    void UpdatePath();

    void OnEnabled() override;
    void OnFirstFrame() override { UpdatePath(); }
    void OnFrame() override;
    void OnDisabled() override;
    void Validate() const override;

    Ref<Path> path;
    Ref<LineRenderer> rend;
    float scrollSpeed = 0.5f;

private:
    Routine RedrawAfterRerouting();

    FIELDS(PathIndicator, Component, path, rend, scrollSpeed)
};
