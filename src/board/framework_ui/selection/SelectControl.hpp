#pragma once

#include "engine/scene/Component.hpp"

class BuildPlatform;
class RangeIndicator;
class Unit;

// Keeps the selected unit, and marks its range and the selected node. Without one in the scene nothing is selected.
class SelectControl final : public Component {
public:
    static bool Exists();
    static Unit* GetSelectedUnit();
    // A unit that has no range to show leaves the ring as it was.
    static void SelectUnit(Unit& unit);
    static void RefreshUnit();
    static void ClearUnit();
    static void SelectNode(BuildPlatform& platform, int nodeID);
    static void ClearNode();
    static void ClearAll();

    void OnCreated() override;
    void OnFirstFrame() override;
    void Validate() const override;

    Ref<RangeIndicator> rIndicator;
    Ref<SceneObject> nIndicator;

private:
    Ref<Unit> selectedUnit;

    FIELDS(SelectControl, Component, rIndicator, nIndicator)
};
