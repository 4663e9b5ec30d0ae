/*
 * Moves its owner each frame to the screen point of one board slot. The lift by `height` is added
 * in the world before projection, so it scales with the camera's view.
 */
#include "board/tutorial/OverSlot.hpp"

#include "board/TowerManager.hpp"
#include "engine/core/Errors.hpp"
#include "engine/render/Camera.hpp"
#include "foundation/GameUtils.hpp"

void OverSlot::Validate() const {
    if (slot < 0 || slot >= GameUtils::BOARD_SLOT_COUNT) throw ContentError("there is no such slot");
}

void OverSlot::OnFrame() {
    const std::vector<SelectInfo>& slots = TowerManager::SelectInfos();
    const Camera* camera = Camera::Main();
    // Without slots or a main camera the owner stays where it was.
    if (slots.empty() || !camera) return;
    Owner().SetPosition({Vec2(camera->WorldToScreen(slots[slot].GetPos() + Direction::Up * height)), 0});
}
