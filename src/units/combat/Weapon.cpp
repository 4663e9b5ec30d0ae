/*
 * Readies a turret's shoot points and answers for its shots. ElevationTo reads the front of both
 * lists, so it needs SetUp to have run and HasEveryShot to hold.
 */
#include "units/combat/Weapon.hpp"

#include "engine/scene/SceneObject.hpp"
#include "units/combat/ShootObject.hpp"

void Weapon::SetUp(SceneObject& unitObject) {
    std::erase(shootPoint, nullptr);
    if (shootPoint.empty()) shootPoint.emplace_back(unitObject);
}

bool Weapon::HasEveryShot() const {
    return !shootObjects.empty() && std::ranges::all_of(shootObjects, &Ref<ShootObject>::Get);
}

// Five fires from three points give index 2; two fires give index 1.
int Weapon::CarryingFire() const {
    return std::min(numOfFireInOneShoot, static_cast<int>(shootPoint.size())) - 1;
}

float Weapon::ElevationTo(Vec3 point) const {
    return shootObjects.front()->GetElevationAngle(shootPoint.front()->Position(), point);
}
