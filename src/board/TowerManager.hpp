#pragma once

#include <memory>
#include <vector>

#include "board/SelectInfo.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"

struct SlotTDInfo;
class Unit;

// The merge board: twelve slots in four columns, the units on them, and the drags that rearrange them. This class is
// the board's face to the rest of the battle; the work is shared out among the classes in slots/ and drag/.
class TowerManager : public Component {
public:
    using Towers = std::vector<Ref<UnitTower>>;

    TowerManager();
    ~TowerManager() override;

    // Without a board in the scene the queries answer as for an empty one, and the operations throw.
    static TowerManager* GetInstance() { return instance.Get(); }
    static float GetGridSize() { return instance ? instance->gridSize : 1; }
    static bool UseFreeFormMode() { return instance && instance->freeFormMode; }
    static bool RaycastForTerrain() { return !instance || instance->raycastForTerrain; }

    // Slots. They are numbered column by column and open in that order.
    static void Init();
    void InitPlatform();
    static void FormatPlatform(BuildPlatform& platform);
    static BuildPlatform& AddPlatform(const BuildPlatform& original, Vec3 position, const Quat& rotation);
    static const std::vector<SelectInfo>& SelectInfos();
    // -1 for a node that is no slot.
    static int GetSlotIndex(const BuildPlatform* platform, int nodeId);
    // Opens the next slot; the caller then raises the stored slot count.
    static void UnlockSlot();
    // Of the next slot to unlock, which must exist.
    Vec3 GetCurrentLockSlotPosition() const;
    // Only with `exitDrag` can the answer be a slot.
    static SelectInfo GetSelectInfo(Vec2 pointer, float towerSize = 1, bool exitDrag = false);

    // Templates. A unit's level is its place in the buildable list, and its `prefabID`.
    static const Towers& GetBuildableList();
    // `replacePID` names a template that the new one takes the place of.
    static void AddBuildable(int prefabID, int replacePID = -1);
    static void ShowSampleTower(int prefabID, const SelectInfo& place);
    static void HideSampleTower();

    // Registered units, in the order they were placed. A unit being dragged is not among them.
    static const Towers& GetActiveTowerList();
    static const Towers& GetSupportTowerList();
    static std::vector<Unit*> GetActiveUnitList();
    static std::vector<Unit*> GetUnitsWithinRange(const Unit& unit, float range);
    static std::vector<Unit*> GetUnitsWithinRange(Vec3 position, float range);
    // Replaces what `found` held.
    static void GetUnitsWithinRange(Vec3 position, float range, std::vector<Unit*>& found);
    // A unit in hand is off the board, but will want a slot back.
    static bool IsFull();
    // Whether another unit of that type may be built.
    static bool CheckTowerCounterLimit(int typeID, int limit);

    // Places a new unit and answers a level number for analytics, or -1 when nothing was placed.
    // With a slot `index`, `level` counts from 0. Without one the unit takes the first free slot, and `level` counts
    // from 1 or, when negative, asks for the unit that the buy button offers.
    static int NewBuildTower(int index = -1, int level = -1);
    // Puts back the units of the player record, which stays as it is.
    static void RestoreSavedUnits();
    // What stands where, in slot order. A unit in hand counts for the slot it came from.
    static std::vector<SlotTDInfo> Occupancy();
    static UnitTower& BuildTower(const UnitTower& original, BuildPlatform& platform, int nodeID, bool useRsc = false,
                                 bool isUpgrade = false, int typeID = -1);
    static void AddTower(UnitTower& unit, BuildPlatform* platform = nullptr, int nodeID = -1, bool updatePath = true);
    // Leaves the node occupied: freeing it is up to the caller. Harmless for a unit that is not registered.
    static void RemoveTower(UnitTower& unit);
    // Adopts a unit that the scene placed by hand.
    static void PreBuildTower(UnitTower& unit);
    static BuildPlatform& CreatePlatformForTower(UnitTower& unit, float size);

    // Dragging. With `self` a placed unit is lifted; without, a new copy of a template is dragged.
    static UnitTower& CreateDragNDropTower(UnitTower& unit, bool self = false);
    static void ExitDragNDropPhase();
    // Ends the player's drag as if it had never begun.
    static void CancelDragNDropPhase();
    // Also for a moment after a drop, so that the same touch does not count as a tap.
    static bool InDragNDropPhase();
    static UnitTower* GetDragNDropTower();
    static bool DnDHasValidPos();
    static void SetDragNDropOffset(Vec2 offset);
    // The node that the dragged unit was lifted from, or -1.
    int StartDragPlatformId() const;

    // Boosts.
    static void ActiveFrenzyTower(bool active);
    static void ActiveAutoMerge(bool active);
    // Merges the first pair of equal units, as soon as no drag is under way.
    static void AutoMerge();
    static bool IsAutoMerging();
    void TestAutoMerge() { AutoMerge(); }

    void OnCreated() override;
    void OnFixedStep() override;
    void OnFrame() override;

    float gridSize = 1;
    bool autoAdjustTextureToGrid = true;
    std::vector<int> unavailablePrefabIDList;
    // The share of its way that an automatic merge covers in a second.
    float autoMergeSpeed = 2;
    Ref<SceneObject> trashBin;
    // Units stand anywhere on the terrain instead of on slots.
    bool freeFormMode = false;
    bool raycastForTerrain = true;

private:
    struct Parts;

    static Parts& Board();

    static inline Ref<TowerManager>& instance = ProcessWide<Ref<TowerManager>>();

    std::unique_ptr<Parts> parts;

    FIELDS(TowerManager, Component, gridSize, autoAdjustTextureToGrid, unavailablePrefabIDList, autoMergeSpeed,
           trashBin, freeFormMode, raycastForTerrain)
};
