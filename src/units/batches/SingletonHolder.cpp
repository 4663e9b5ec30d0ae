/*
 * Gives access to the scene's holder, throwing if there is none, and rejects a holder that lacks
 * any of its four batch references.
 */
#include "units/batches/SingletonHolder.hpp"

#include "engine/core/Errors.hpp"

SingletonHolder& SingletonHolder::Get() {
    if (SingletonHolder* holder = Instance()) return *holder;
    throw ContentError("a scene in which shots are fired must include GamePlay/Batches");
}

void SingletonHolder::Validate() const {
    if (!rotateUnitToTargetJob || !shootObjectJobHandle || !uiRotateManager || !rotateCreepManager) {
        throw ContentError("all four batches must be set");
    }
}
