#pragma once

#include <optional>
#include <vector>

#include "board/SelectInfo.hpp"

class BoardSlots;
class TowerRegistry;

// One unit in hand, from the lift to the drop that trashes, merges, swaps or moves it. The player record keeps a
// lifted unit on its slot until then, so nothing is lost if the game ends meanwhile.
class DragAndDrop {
public:
    enum class Hand { Player, Automatic };

    DragAndDrop(const BoardSlots& slots, TowerRegistry& registry) : slots(slots), registry(registry) {}

    void Lift(UnitTower& unit, Hand by);
    UnitTower& BeginWithCopyOf(const UnitTower& original);
    // Both take a screen point and do nothing with an empty hand.
    void Follow(Vec2 cursor);
    void Drop(Vec2 cursor);
    // A lifted unit goes back to its slot; a copy is discarded.
    void Cancel();

    bool IsUnderWay() const { return hand.has_value(); }
    bool IsBy(Hand who) const { return hand == who; }
    // Under way, or only just over.
    bool IsInPhase() const { return IsUnderWay() || IsCoolingDown(); }
    UnitTower* Tower() const { return dndTower.Get(); }
    bool HasValidPos() const;
    // Both are -1 unless a placed unit is in hand.
    int StartNode() const { return startDragPlatformId; }
    int StartSlot() const;
    // From the pointer to where the unit is held; only the player's drags have it.
    Vec2 Offset() const { return IsBy(Hand::Automatic) ? Vec2{} : dndOffset; }
    void SetOffset(Vec2 offset) { dndOffset = offset; }

private:
    struct Place {
        Ref<BuildPlatform> platform;
        int nodeID = -1;
    };

    void Begin(UnitTower& unit, Hand by);
    // Answers where the unit came from.
    Place Release();
    void End();
    bool IsCoolingDown() const;
    void HighlightPartners();

    void DropOn(const SelectInfo& pick, UnitTower& unit, const Place& start);
    void PutBack(UnitTower& unit, const Place& start);
    void Put(UnitTower& unit, const Place& place);
    void Swap(UnitTower& unit, UnitTower& target, const Place& start);

    const BoardSlots& slots;
    TowerRegistry& registry;

    std::optional<Hand> hand;
    Ref<UnitTower> dndTower;
    Vec3 restingScale;
    Ref<BuildPlatform> startDragPlatform;
    int startDragPlatformId = -1;
    Vec2 dndOffset;
    std::optional<Vec2> lastDnDCursorPos;
    bool heldOverTrash = false; // the screens show its picture instead
    std::optional<SelectInfo> sInfo;
    double dndCooldown = -static_cast<double>(Infinity); // real time of the last lift or drop
    std::vector<Ref<SceneObject>> mergeAbleEffs;
};
