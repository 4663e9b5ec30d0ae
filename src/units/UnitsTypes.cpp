/*
 * Registers the component types of the units with the engine, grouped as game objects and
 * managers, batch jobs, and widgets. A further type joins by being added to one of the lists, and
 * its header has to be included here, since a template argument must be declared first.
 */
#include "units/UnitsTypes.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "units/UnitCreep.hpp"
#include "units/UnitTower.hpp"
#include "units/batches/SingletonHolder.hpp"
#include "units/perks/PerkManager.hpp"
#include "units/resources/RscManager.hpp"
#include "units/widgets/CreepSpriteAnimation.hpp"
#include "units/widgets/UIHealthBar.hpp"

void RegisterUnitsTypes() {
    RegisterTypes<Unit, UnitTower, UnitCreep, ShootObject, PerkManager, RscManager>();
    RegisterTypes<SingletonHolder, RotateUnitToTargetJob, ShootObjectJobHandle, RotateCreepManager, UIRotateManager>();
    RegisterTypes<UILookAtScreen, UIHealthBar, UIStar, CreepSpriteAnimation>();
}
