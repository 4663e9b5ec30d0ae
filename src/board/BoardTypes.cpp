/*
 * Registers the board's own four component types, then calls on the framework UI to register its
 * types, so that callers need only one call.
 */
#include "board/BoardTypes.hpp"

#include "board/TowerManager.hpp"
#include "board/TutorialManager.hpp"
#include "board/drag/UnitDragDrop.hpp"
#include "board/framework_ui/FrameworkUiTypes.hpp"
#include "board/tutorial/OverSlot.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Label.hpp"

void RegisterBoardTypes() {
    RegisterTypes<TowerManager, UnitDragDrop, TutorialManager, OverSlot>();
    RegisterFrameworkUiTypes();
}
