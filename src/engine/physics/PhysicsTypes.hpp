/*
 * Declares the registration that the engine's constructor runs for physics components.
 */
#pragma once

void RegisterPhysicsTypes();
