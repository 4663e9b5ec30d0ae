#pragma once

#include "foundation/singletons/UtilsSingleton.hpp"
#include "units/batches/Batches.hpp"

// The battle scene's way to its four batches. They stand on this object, so they live exactly as long as it does.
class SingletonHolder final : public Utils::Singleton<SingletonHolder> {
public:
    // Throws a `ContentError` in a scene without one.
    static SingletonHolder& Get();

    void Validate() const override;

    Ref<RotateUnitToTargetJob> rotateUnitToTargetJob;
    Ref<ShootObjectJobHandle> shootObjectJobHandle;
    Ref<UIRotateManager> uiRotateManager;
    Ref<RotateCreepManager> rotateCreepManager;

    FIELDS(SingletonHolder, Utils::Singleton<SingletonHolder>, rotateUnitToTargetJob, shootObjectJobHandle,
           uiRotateManager, rotateCreepManager)
};
