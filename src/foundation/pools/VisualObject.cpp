/*
 * Spawns through the object pool; a duration of -1 arms no timed return.
 */
#include "foundation/pools/VisualObject.hpp"

#include "foundation/pools/ObjectPoolManager.hpp"

SceneObject* VisualObject::Spawn(Vec3 position, const Quat& rotation) const {
    return obj ? ObjectPoolManager::Spawn(obj, position, rotation, autoDestroy ? duration : -1) : nullptr;
}
