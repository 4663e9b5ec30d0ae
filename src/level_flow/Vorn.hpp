#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/core/Signal.hpp"
#include "engine/scene/Transform.hpp"

struct Ability;
class Unit;
class UnitTower;

// The framework's hub: the events through which its rules tell its interface what happened, and its physics layers.
// Connections outlive scenes, so a listener connects when it is enabled and disconnects when it is disabled.
namespace Vorn {
inline auto& onPopupMessageE = ProcessWide<Signal<const std::string&>>();
inline auto& onTextOverlayE = ProcessWide<Signal<const std::string&, Vec3>>();
inline auto& onGameOverE = ProcessWide<Signal<bool>>();
inline auto& onRscChangedE = ProcessWide<Signal<const std::vector<int>&>>();
inline auto& onLifeChangedE = ProcessWide<Signal<int>>();
inline auto& onAbilityRscChangedE = ProcessWide<Signal<int>>();
inline auto& onPerkRscChangedE = ProcessWide<Signal<int>>();
inline auto& onEnableSpawnE = ProcessWide<Signal<>>();
inline auto& onNewWaveE = ProcessWide<Signal<int>>(); // counts from 1
inline auto& onSpawnCountDownE = ProcessWide<Signal<>>();
inline auto& onNewUnitE = ProcessWide<Signal<Unit&>>();
inline auto& onTowerConstructingE = ProcessWide<Signal<UnitTower&>>();
inline auto& onNewTowerE = ProcessWide<Signal<UnitTower*>>(); // null when one was removed
inline auto& onNewBuildableE = ProcessWide<Signal<UnitTower&>>();
inline auto& onReplaceBuildableE = ProcessWide<Signal<int, UnitTower&>>();
inline auto& onNewAbilityE = ProcessWide<Signal<Ability&>>();
inline auto& onActivateAbilityE = ProcessWide<Signal<Ability&>>();

// The same events for those who raise them: `Vorn::OnGameOver(false)`. These cannot be connected to.
inline const auto& PopupMessage = onPopupMessageE;
inline const auto& TextOverlay = onTextOverlayE;
inline const auto& OnGameOver = onGameOverE;
inline const auto& OnRscChanged = onRscChangedE;
inline const auto& OnLifeChanged = onLifeChangedE;
inline const auto& OnAbilityRscChanged = onAbilityRscChangedE;
inline const auto& OnPerkRscChanged = onPerkRscChangedE;
inline const auto& OnEnableSpawn = onEnableSpawnE;
inline const auto& OnNewWave = onNewWaveE;
inline const auto& OnSpawnCountDown = onSpawnCountDownE;
inline const auto& OnNewUnit = onNewUnitE;
inline const auto& OnTowerConstructing = onTowerConstructingE;
inline const auto& OnNewTower = onNewTowerE;
inline const auto& OnNewBuildable = onNewBuildableE;
inline const auto& OnReplaceBuildable = onReplaceBuildableE;
inline const auto& OnNewAbility = onNewAbilityE;
inline const auto& OnActivateAbility = onActivateAbilityE;

// clang-format off
constexpr int GetLayerTerrain()  { return 31; }
constexpr int GetLayerPath()     { return 30; }
constexpr int GetLayerPlatform() { return 29; }
constexpr int GetLayerTower()    { return 28; }
constexpr int GetLayerCreep()    { return 27; }
constexpr int GetLayerObstacle() { return 26; }
constexpr int GetLayerNoBuild()  { return 25; }
// clang-format on

inline Vec3 GetWorldScale(const Transform& transform) {
    return transform.WorldScale();
}
} // namespace Vorn
