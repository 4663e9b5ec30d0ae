#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/SceneObject.hpp"

// What depends on the unit database (prices, the highest unit level) joins this namespace in the battle layer.
namespace GameUtils {
inline constexpr int START_UNLOCK_SLOT = 6;
inline constexpr int BOARD_SLOT_COL = 4;
inline constexpr int BOARD_SLOT_ROW = 3;
inline constexpr int BOARD_SLOT_COUNT = BOARD_SLOT_COL * BOARD_SLOT_ROW;
inline constexpr int TOWER_START_COUNT = 2;
inline constexpr int FIRST_BUY_TOWER_COST = 100;

// Boost seconds: what one video grants, and the most that may be stored.
inline constexpr int DOUBLE_DAMAGE_TIME = 30;
inline constexpr int DOUBLE_DAMAGE_MAX_TIME = 150;
inline constexpr int AUTO_MERGE_TIME = 120;
inline constexpr int AUTO_MERGE_MAX_TIME = 600;

// Stage numbers: interstitials come only after the first, the rating popup at the second, and the third is the last.
inline constexpr int MIN_SHOW_INTER = 3;
inline constexpr int STAGE_SHOW_RATE = 5;
inline constexpr int MAX_LEVEL = 100;

// The reference canvas widened or lengthened to the screen's shape, as of the last `UpdateResolution`.
inline float& width = ProcessWide(0.f);
inline float& heigh = ProcessWide(0.f);
void UpdateResolution();

// The version's digits followed by `segmentId`: index 1 of version 1.3.3 is 1331.
int GetSegmentId(int segmentId);
int GetSegmentId(int segmentId, std::string_view version);

// Brings an angle above 180 degrees down; one below -180 is not raised.
float WrapAngle(float angle);

// `object` itself, or else what `GetChildByName` finds.
SceneObject* GetObjectByName(SceneObject& object, std::string_view name);
// Looks at the direct children first, then through each child's subtree in turn.
SceneObject* GetChildByName(const SceneObject& object, std::string_view name);

// On `object` and its descendants, inactive ones included.
template <class T>
std::vector<T*> GetComponentsByName(const SceneObject& object, std::string_view name) {
    std::vector<T*> found = object.GetAllInChildren<T>(Inactive::Include);
    std::erase_if(found, [name](const T* component) { return component->Owner().Name() != name; });
    return found;
}

template <class T>
T* GetComponentByName(const SceneObject& object, std::string_view name) {
    const std::vector<T*> found = GetComponentsByName<T>(object, name);
    return found.empty() ? nullptr : found.front();
}
} // namespace GameUtils
