/*
 * Registers the component and asset types of the shell with the engine's scene types, after having
 * the battle layer register its own, so that one call covers both. The function only hands over
 * lists of types and keeps no state of its own.
 */
#include "shell/ShellTypes.hpp"

#include "engine/physics/ScreenCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "foundation/pools/ParticlesFXActivater.hpp"
#include "level_flow/BattleTypes.hpp"
#include "player_state/tables/TowerInfoSO.hpp"
#include "shell/debug/CheatButton.hpp"
#include "shell/debug/CheatPopup.hpp"
#include "shell/debug/CheatUI.hpp"
#include "shell/hud/GameUI.hpp"
#include "shell/hud/TimeCounter.hpp"
#include "shell/hud/TrashedUnit.hpp"
#include "shell/new_unit/MergerController.hpp"
#include "shell/new_unit/ModelController.hpp"
#include "shell/new_unit/ModelList.hpp"
#include "shell/new_unit/NewTowerUI.hpp"
#include "shell/new_unit/NewUnitUI3D.hpp"
#include "shell/new_unit/SpriteAnim.hpp"
#include "shell/popups/BoostPopup.hpp"
#include "shell/popups/DefeatUI.hpp"
#include "shell/popups/FreeUnitUI.hpp"
#include "shell/popups/RateUI.hpp"
#include "shell/popups/SettingUI.hpp"
#include "shell/popups/SlotUnlockUI.hpp"
#include "shell/popups/StoreUnitUI.hpp"
#include "shell/popups/WinUI.hpp"
#include "shell/screens/GameStates.hpp"
#include "shell/screens/UIManager.hpp"
#include "shell/startup/SceneLoadData.hpp"
#include "shell/widgets/FadeGroup.hpp"
#include "shell/widgets/ToggleButton.hpp"
#include "shell/widgets/ToggleController.hpp"

// A type is registered here only if it stands in one of these lists, so a new shell component
// needs an entry as well as its header among the includes, since a template argument has to be a
// declared type.
void RegisterShellTypes() {
    RegisterBattleTypes();
    // The four calls merely group the names: screens, HUD and widgets, then popups, then the
    // new-unit display, then startup and debug.
    RegisterTypes<UIManager, GameStates, GameUI, TimeCounter, TrashedUnit, FadeGroup, ToggleButton, ToggleController>();
    RegisterTypes<WinUI, DefeatUI, FrenzyUI, AutoMergeUI, SlotUnlockUI, StoreUnitUI, FreeUnitUI, SettingUI, RateUI>();
    RegisterTypes<NewTowerUI, NewUnitUI3D, MergerController, ModelController, ModelList, SpriteAnim>();
    RegisterTypes<SceneLoadData, CheatButton, CheatPopup, CheatUI>();
}
