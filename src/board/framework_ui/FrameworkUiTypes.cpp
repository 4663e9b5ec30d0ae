/*
 * Registers the component types of the framework's interface in one call, grouped roughly by their
 * role: control and selection, screens, heads-up display, overlays and demo pieces. The types are
 * template arguments, so their headers have to be included here, and a type that joins the set
 * needs both its include and its name in a list.
 */
#include "board/framework_ui/FrameworkUiTypes.hpp"

#include "board/framework_ui/AudioManager.hpp"
#include "board/framework_ui/UIControl.hpp"
#include "board/framework_ui/demo/Decorations.hpp"
#include "board/framework_ui/demo/Demo_Menu.hpp"
#include "board/framework_ui/hud/UIAbilityButton.hpp"
#include "board/framework_ui/hud/UIBuildButton.hpp"
#include "board/framework_ui/hud/UIHUD.hpp"
#include "board/framework_ui/hud/UIHUDButton.hpp"
#include "board/framework_ui/overlays/UIDnDStatusOverlay.hpp"
#include "board/framework_ui/overlays/UIOverlayConstruct.hpp"
#include "board/framework_ui/overlays/UIOverlayHP.hpp"
#include "board/framework_ui/overlays/UIOverlayText.hpp"
#include "board/framework_ui/screens/UIGameOverScreen.hpp"
#include "board/framework_ui/screens/UIMessage.hpp"
#include "board/framework_ui/screens/UIPauseScreen.hpp"
#include "board/framework_ui/screens/UIPerkScreen.hpp"
#include "board/framework_ui/screens/UITooltip.hpp"
#include "board/framework_ui/screens/UITowerSelect.hpp"
#include "board/framework_ui/selection/Indicators.hpp"
#include "board/framework_ui/selection/SelectControl.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "engine/ui/widgets/Slider.hpp"

void RegisterFrameworkUiTypes() {
    RegisterTypes<UIControl, UIItemCallback, AudioManager, SelectControl, RangeIndicator, SelectIndicator>();
    RegisterTypes<UIPauseScreen, UIGameOverScreen, UIPerkScreen, UITowerSelect, UITooltip, UIMessage>();
    // The drag-and-drop status overlay is registered with this group, although its header lies
    // among the overlays.
    RegisterTypes<UIHUD, UIHUDButton, UIBuildButton, UIAbilityButton, UIDnDStatusOverlay>();
    // The items that the overlays show are component types of their own, so they are listed beside
    // their overlays.
    RegisterTypes<UIOverlayHP, UIHPOverlayItem, UIOverlayText, UITextOverlayItem, UIOverlayConstruct,
                  UIConstructOverlayItem>();
    // The demo pieces are registered unconditionally, together with the rest.
    RegisterTypes<Demo_Menu, Example_PerkMenu_LoadScene, OscillateMove, OscillateRotate, RotateYAxis, UI_AnimateScale,
                  UI_Flashing>();
}
