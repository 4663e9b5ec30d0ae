#pragma once

#include "engine/scene/Component.hpp"

// Keeps an object of an overlay canvas over a slot of the board, wherever the camera's fit has put that.
class OverSlot final : public Component {
public:
    void Validate() const override;
    void OnEnabled() override { OnFrame(); }
    void OnFrame() override;

private:
    int slot = 0;
    // Above the slot, in world units.
    float height = 0;

    FIELDS(OverSlot, Component, slot, height)
};
