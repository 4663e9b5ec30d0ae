#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "units/combat/Aiming.hpp"
#include "units/combat/ShootObject.hpp"

class UILookAtScreen;
class UnitTower;

// Each batch does one kind of transform work for the whole battle, once a frame: it gathers its items, runs a job
// over them and waits for it. A job touches only its own item and no game rule runs on a worker, so a battle comes
// out the same with any number of them. The arrays are kept from frame to frame.

// Aims the towers.
class RotateUnitToTargetJob final : public Component {
public:
    void AddToList(UnitTower& tower);
    void RemoveFromList(UnitTower& tower);
    void OnFrame() override;

private:
    struct Order {
        Aiming* aiming = nullptr;
        Aiming::Goal goal;
    };

    LiveList<UnitTower> unitList;
    std::vector<Order> orders;

    FIELDS(RotateUnitToTargetJob, Component)
};

// Steers and steps the live shots.
class ShootObjectJobHandle final : public Component {
public:
    void AddBulletToHandle(ShootObject& shot);
    void RemoveBullet(ShootObject& shot) { bulletList.Remove(shot.link); }
    std::size_t BulletCount() const { return bulletList.Size(); }
    void OnFrame() override;

private:
    struct Flight {
        ShootObject* shot = nullptr;
        ShootObject::Course course;
    };

    LiveList<ShootObject> bulletList;
    std::vector<Flight> flights;

    FIELDS(ShootObjectJobHandle, Component)
};

// Turns the spawner's creeps towards the points that they walk to.
class RotateCreepManager final : public Component {
public:
    void OnFrame() override;

private:
    FIELDS(RotateCreepManager, Component)
};

// Turns the widgets in the world the way the camera looked on the first frame.
class UIRotateManager final : public Component {
public:
    void AddRef(UILookAtScreen& widget);
    void RemoveRef(UILookAtScreen& widget);
    // At once, for a widget that appears between two batches.
    void Face(SceneObject& widget) const;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::optional<Quat> camRotation;
    LiveList<UILookAtScreen> transformList;
    std::vector<SceneObject*> widgets;

    FIELDS(UIRotateManager, Component)
};
