/*
 * Enters the battle's component and asset types in the engine's type registry, leaving player
 * state, units and board to their own functions.
 */
#include "level_flow/BattleTypes.hpp"

#include "board/BoardTypes.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "level_flow/CameraControl.hpp"
#include "level_flow/FieldFraming.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/databases/OldDatabases.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/paths/PathIndicator.hpp"
#include "level_flow/routing/AStar.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/PlayerStateTypes.hpp"
#include "units/UnitCreep.hpp"
#include "units/UnitTower.hpp"
#include "units/UnitsTypes.hpp"
#include "units/abilities/AbilityManager.hpp"

void RegisterBattleTypes() {
    RegisterPlayerStateTypes();
    RegisterTypes<GameControl, CameraControl, FieldFraming, AbilityManager, SpawnManager, Path, PathIndicator,
                  BuildPlatform, AStar>();
    // Each name here has a counterpart without the underscore in the next call. The two sets are
    // listed separately, so a database kind that exists in both forms needs an entry in both.
    RegisterTypes<Tower_DB, Creep_DB, Ability_DB, Perk_DB, Effect_DB, Rsc_DB, DamageTable_DB>();
    RegisterTypes<TowerDB, CreepDB, AbilityDB, PerkDB, EffectDB, RscDB, DamageTableDB>();
    RegisterUnitsTypes();
    RegisterBoardTypes();
}
