#pragma once

#include "engine/scene/Component.hpp"

class Unit;

// Draws a unit's range with its object's line: a ring, or an arc for a limited field of view.
class RangeIndicator final : public Component {
public:
    void Show(Unit& unit);
    void Hide();

    void OnCreated() override;
    void OnFrame() override;
    void Validate() const override;

    int maxSegmentCount = 50; // of a whole ring

private:
    void CreatePoints();

    Ref<Unit> activeUnit;
    bool refreshEveryFrame = false;

    FIELDS(RangeIndicator, Component, maxSegmentCount)
};

// Turns the particles of a marker to its object's heading each time it appears.
class SelectIndicator final : public Component {
public:
    void OnEnabled() override;
};
