/*
 * Makes the box, sphere and screen rectangle components known to the type registry.
 */
#include "engine/physics/PhysicsTypes.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/ScreenCollider.hpp"
#include "engine/scene/RegisterTypes.hpp"

void RegisterPhysicsTypes() {
    RegisterTypes<HitBox, HitSphere, ScreenCollider>();
}
