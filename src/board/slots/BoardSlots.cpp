/*
 * Builds the table of slots from the scene and turns screen points into picks. `Build` has to run
 * first, since the lookups, `PickSlot` and the unlocking all work on `selectInfos`. A slot's index
 * is its place in that table, and the player's slot count divides it: lower indices are open, the
 * others locked. The pick functions cast a ray from the main camera and return a pick with a
 * message when nothing suitable is hit.
 */
#include "board/slots/BoardSlots.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/CameraControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "units/UnitTower.hpp"

namespace {

constexpr LayerMask PlatformMask = MaskOf(Vorn::GetLayerPlatform());
constexpr LayerMask TerrainMask = MaskOf(Vorn::GetLayerTerrain());
constexpr const char* NoPlatform = "No platform has been found";

BuildPlatform& FindColumn(int column) {
    const std::string name = fmt::format("Platform{}", column);
    const SceneObject* object = Scenes::FindObject(name);
    BuildPlatform* platform = object ? object->Get<BuildPlatform>() : nullptr;
    if (!platform) throw ContentError(fmt::format("the board needs an object {} with a BuildPlatform", name));
    return *platform;
}

SceneObject& FindBelow(SceneObject& parent, std::string_view name) {
    SceneObject* found = GameUtils::GetObjectByName(parent, name);
    if (!found) throw ContentError(fmt::format("{} needs a descendant {}", parent.PathName(), name));
    return *found;
}

std::optional<RayHit> Cast(Vec2 pointer, LayerMask mask) {
    const Camera* camera = CameraControl::GetMainCam();
    // Without a main camera there is no hit, and the callers treat that like a ray that met
    // nothing.
    return camera ? Physics::CastRay(camera->ScreenRay(pointer), Infinity, mask) : std::nullopt;
}

std::optional<RayHit> CastAtGround(Vec2 pointer) {
    return Cast(pointer, TowerManager::RaycastForTerrain() ? PlatformMask | TerrainMask : PlatformMask);
}

} // namespace

void BoardSlots::Build() {
    selectInfos.clear();
    for (int column = 0; column < GameUtils::BOARD_SLOT_COL; ++column) {
        BuildPlatform& platform = FindColumn(column);
        TowerManager::FormatPlatform(platform);
        // Rows run from the highest to 0, which fixes the index order: with three rows, column 0
        // holds indices 0 to 2 for rows 2, 1, 0, and column 1 starts at index 3 with row 2.
        for (int row = GameUtils::BOARD_SLOT_ROW - 1; row >= 0; --row) {
            const int index = static_cast<int>(selectInfos.size());
            // With a slot count of 4, indices 0 to 3 are open and 4 is the first locked one.
            const bool open = index < PlayerDataPrefabs::SLOT_COUNT();
            selectInfos.emplace_back(platform, &FindBelow(platform.Owner(), fmt::format("SelectInfo{}", row)), row,
                                     open);
            // Reads the entry at `index`, so it must follow the `emplace_back`.
            LockMarker(index).SetActive(!open);
        }
    }
}

const SelectInfo* BoardSlots::At(int index) const {
    return index >= 0 && index < std::ssize(selectInfos) ? &selectInfos[index] : nullptr;
}

int BoardSlots::IndexOf(const BuildPlatform* platform, int nodeID) const {
    const auto found = std::ranges::find_if(
        selectInfos, [&](const SelectInfo& slot) { return slot.platform == platform && slot.nodeID == nodeID; });
    return found == selectInfos.end() ? -1 : static_cast<int>(found - selectInfos.begin());
}

SceneObject& BoardSlots::LockMarker(int index) const {
    // `at` throws for an index outside the table, so callers check the index first or know it to
    // be valid.
    return FindBelow(*selectInfos.at(index).obj, "LockObj");
}

void BoardSlots::UnlockNext() {
    // The count of open slots is also the index of the next one. This method does not raise the
    // count, so it must run while the count still has its old value; otherwise it would open the
    // slot after.
    const int next = PlayerDataPrefabs::SLOT_COUNT();
    // With the whole board open, the count lies past the table and nothing happens.
    if (!At(next)) return;
    LockMarker(next).SetActive(false);
    BattleScreens::Current().DisableTimeUI();
    Quillon::Sound::SoundManager::PlaySound(SoundName::SlotUnlock);
    selectInfos[next].unlocked = true;
}

void BoardSlots::TapLocked(const SelectInfo& pick) const {
    if (!pick.platform || pick.unlocked) return;
    BattleScreens& screens = BattleScreens::Current();
    const int next = PlayerDataPrefabs::SLOT_COUNT();
    if (IndexOf(pick) == next) {
        // Game time stops before the stage changes to the unlock.
        Time::SetScale(0);
        screens.SetSlotToUnlock(next);
        screens.ChangeStage(GameState::UnlockSlot);
    } else {
        // Players count from 1: when index 4 is next, the message names slot 5.
        screens.ShowMessage(fmt::format("You have to unlock slot {} first", next + 1), true);
    }
}

SelectInfo BoardSlots::PickGround(Vec2 pointer) {
    const auto hit = CastAtGround(pointer);
    return hit ? SelectInfo(NoPlatform, hit->point) : SelectInfo(NoPlatform);
}

SelectInfo BoardSlots::PickSlot(Vec2 pointer) const {
    const auto hit = CastAtGround(pointer);
    // The ray may also have met the terrain, which has no slots. Each later step passes null on,
    // so a miss, a platform outside the table or a missing node all end in the same refusal.
    const bool onPlatform = hit && hit->object->Layer() == Vorn::GetLayerPlatform();
    BuildPlatform* platform = onPlatform ? hit->object->Get<BuildPlatform>() : nullptr;
    const NodeTD* node =
        platform ? platform->GetNearestNode(platform->GetTilePos(hit->point, TowerManager::GetGridSize())) : nullptr;
    const SelectInfo* slot = node ? At(IndexOf(platform, node->ID)) : nullptr;
    return slot ? *slot : SelectInfo(NoPlatform);
}

SelectInfo BoardSlots::PickFreeForm(Vec2 pointer, float clearance, const UnitTower& dragged) {
    const auto hit = Cast(pointer, TerrainMask);
    if (!hit) return SelectInfo("No valid build-point has been found");
    // The terrain is left out because the sphere sits on it and would touch it every time. The
    // dragged unit's own colliders do not count either.
    const bool clear =
        std::ranges::all_of(Physics::CollidersInSphere(hit->point, clearance, ~TerrainMask),
                            [&](const Collider* other) { return other->Owner().IsUnder(dragged.Owner()); });
    // A blocked point is still passed along with the refusal, unlike a ray that misses the
    // terrain.
    return clear ? SelectInfo(hit->point) : SelectInfo("Invalid build-point!", hit->point);
}
