#pragma once

#include "engine/core/Math.hpp"

class DragAndDrop;
class TowerRegistry;
class UnitTower;

// Merges pairs of equal units by dragging the first onto the second with a cursor of its own.
class AutoMerger {
public:
    AutoMerger(const TowerRegistry& registry, DragAndDrop& drag) : registry(registry), drag(drag) {}

    bool IsActive() const { return isAutoMergeActive; }
    // Switching the boost off lets the merge under way finish.
    void SetActive(bool active);
    bool IsMerging() const;
    Vec2 Cursor() const { return Lerp(dndCursorStartPos, dndCursorTargetPos, lerpValue); }

    // Starts on the first pair, if there is one: at once, or when the player's drag has ended.
    void Request();
    void OnDragEnded();
    // `progress` is a share of the cursor's whole way.
    void Advance(float progress);

private:
    void Begin(UnitTower& unit, const UnitTower& target);

    const TowerRegistry& registry;
    DragAndDrop& drag;

    bool isAutoMergeActive = false;
    bool waiting = false;
    Vec2 dndCursorStartPos;
    Vec2 dndCursorTargetPos;
    float lerpValue = 0;
};
