#pragma once

#include "engine/core/Math.hpp"
#include "engine/physics/Picking.hpp"
#include "engine/scene/Component.hpp"

class UnitTower;

// Turns a press on the unit of its object into a drag, and the release into the drop.
class UnitDragDrop final : public Component, public PressReceiver {
public:
    // True only during the drop of a release over the trash area.
    bool TrashCollision() const { return trashCollision; }

    void Validate() const override;
    void OnPress() override;
    void OnPressHeld() override;
    void OnRelease() override;
    void OnPressCancelled() override;

private:
    UnitTower& Tower() const;
    bool CanLift() const;
    bool IsInPlayersHand() const;

    Vec2 pos;
    bool dragCreated = false;
    bool trashCollision = false;

    FIELDS(UnitDragDrop, Component)
};
