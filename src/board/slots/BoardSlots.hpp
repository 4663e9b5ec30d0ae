#pragma once

#include <vector>

#include "board/SelectInfo.hpp"

// The table of slots, and what a screen point means on it. Column c is the scene's "Platform<c>"; its slots are the
// descendants "SelectInfo2" to "SelectInfo0", each with a "LockObj".
class BoardSlots {
public:
    // Throws a `ContentError` when the scene lacks one of those objects.
    void Build();

    const std::vector<SelectInfo>& All() const { return selectInfos; }
    // Null outside the table.
    const SelectInfo* At(int index) const;
    int IndexOf(const BuildPlatform* platform, int nodeID) const;
    int IndexOf(const SelectInfo& pick) const { return IndexOf(pick.platform.Get(), pick.nodeID); }
    SceneObject& LockMarker(int index) const;

    void UnlockNext();
    // Offers to unlock the next slot, or says which that is. Does nothing for any other pick.
    void TapLocked(const SelectInfo& pick) const;

    // The point where the ray meets a platform or the terrain, as a pick that cannot be built on.
    static SelectInfo PickGround(Vec2 pointer);
    SelectInfo PickSlot(Vec2 pointer) const;
    // A point of the terrain with nothing but `dragged` within `clearance` of it.
    static SelectInfo PickFreeForm(Vec2 pointer, float clearance, const UnitTower& dragged);

private:
    std::vector<SelectInfo> selectInfos;
};
