/*
 * Gathers, computes and applies the per-frame turning of towers, creeps and world widgets and the
 * motion of shots. Towers, shots and widgets are added to live lists, which each `OnFrame` copies
 * into a flat array that a parallel job can index; creeps are read straight from the spawner's
 * list. Questions to other objects, such as a tower's target, are settled while gathering, before
 * the job starts. Shots alone need a further pass afterwards, in which they move and hit.
 */
#include "units/batches/Batches.hpp"

#include "engine/core/Jobs.hpp"
#include "engine/core/MakeRoom.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "units/UnitCreep.hpp"
#include "units/UnitTower.hpp"
#include "units/widgets/UILookAtScreen.hpp"

namespace {

constexpr std::size_t BatchSize = 10;

// Runs inside a job. Without `snapToDir` the creep covers a share of the remaining turn:
// `rotateSpeed` 12 at 1/60 s gives 0.2 of it.
void FaceTravelingDir(UnitCreep& creep, float deltaTime) {
    const Vec3 way = creep.GetTargetPos() - creep.GetPos();
    // A creep standing on its target point has no direction to look in. The limit is on the
    // squared length, so it means 0.00001 units.
    if (!creep.faceTravelingDir || SqrLength(way) < 1e-10f) return;
    const Quat wanted = LookRotation(way);
    SceneObject& body = creep.Owner();
    body.SetRotation(creep.snapToDir ? wanted : Lerp(body.Rotation(), wanted, creep.rotateSpeed * deltaTime));
}

} // namespace

void RotateUnitToTargetJob::AddToList(UnitTower& tower) {
    unitList.Add(tower, tower.aimLink);
    // A frame makes at most one order per tower, so the list's size is the most that `orders` has
    // to hold.
    MakeRoom(orders, unitList.Size());
}

void RotateUnitToTargetJob::RemoveFromList(UnitTower& tower) {
    unitList.Remove(tower.aimLink);
}

void RotateUnitToTargetJob::OnFrame() {
    orders.clear();
    unitList.ForEach([&](UnitTower& tower) {
        const Unit* target = tower.GetTarget();
        if (target && tower.aiming.HasTurretPivot()) {
            orders.push_back({&tower.aiming, tower.GetAimGoal(*target)});
        } else {
            // Nothing to turn, so the flag is settled here: a tower without a turret pivot counts
            // as aimed, and so does a snapping turret without a target.
            tower.aiming.SetAim(target != nullptr);
        }
    });
    Jobs::ParallelFor(orders.size(), BatchSize, [this, deltaTime = Time::Delta()](std::size_t i) {
        orders[i].aiming->TurnTowards(orders[i].goal, deltaTime);
    });
}

void ShootObjectJobHandle::AddBulletToHandle(ShootObject& shot) {
    bulletList.Add(shot, shot.link);
    MakeRoom(flights, bulletList.Size());
}

void ShootObjectJobHandle::OnFrame() {
    flights.clear();
    bulletList.ForEach([&](ShootObject& shot) {
        shot.UpdateTargetPosAndUnit();
        flights.push_back({&shot});
    });
    Jobs::ParallelFor(flights.size(), BatchSize,
                      [this, now = Time::Now()](std::size_t i) { flights[i].course = flights[i].shot->Steer(now); });
    // This walks `flights` and not `bulletList`, because a shot that hits takes itself out of that
    // list.
    for (const Flight& flight : flights) flight.shot->DoUpdate(flight.course);
}

void RotateCreepManager::OnFrame() {
    const std::vector<Ref<UnitCreep>>& creeps = SpawnManager::GetCreepList();
    Jobs::ParallelFor(creeps.size(), BatchSize, [&creeps, deltaTime = Time::Delta()](std::size_t i) {
        if (UnitCreep* creep = creeps[i].Get()) FaceTravelingDir(*creep, deltaTime);
    });
}

void UIRotateManager::AddRef(UILookAtScreen& widget) {
    transformList.Add(widget, widget.link);
    MakeRoom(widgets, transformList.Size());
}

void UIRotateManager::RemoveRef(UILookAtScreen& widget) {
    transformList.Remove(widget.link);
}

void UIRotateManager::Face(SceneObject& widget) const {
    // Until `OnFirstFrame` has found a main camera there is no rotation to copy, and widgets keep
    // their own.
    if (camRotation) widget.SetRotation(*camRotation);
}

void UIRotateManager::OnFirstFrame() {
    if (const Camera* camera = Camera::Main()) camRotation = camera->Owner().Rotation();
}

void UIRotateManager::OnFrame() {
    widgets.clear();
    transformList.ForEach([&](UILookAtScreen& widget) { widgets.push_back(&widget.Owner()); });
    Jobs::ParallelFor(widgets.size(), BatchSize, [this](std::size_t i) { Face(*widgets[i]); });
}
