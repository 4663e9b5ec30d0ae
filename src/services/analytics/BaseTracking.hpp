#pragma once

#include "foundation/singletons/SingletonMonoDontDestroy.hpp"
#include "services/analytics/FirebaseTrackingBase.hpp"

// The analytics hub. It holds the one sender and knows whether the analytics client can be used.
class BaseTracking : public SingletonMonoDontDestroy<BaseTracking> {
public:
    // Asks the client whether it can be used. If it cannot, the hub is never ready and nothing is sent in this run.
    virtual void Init();

    bool IsReady() const { return ready; }
    FirebaseTrackingBase& Firebase() { return firebase; }

private:
    void OnDependenciesChecked(DependencyStatus status);

    bool ready = false;
    TovarinFirebaseTracking firebase{*this};
};

class TovarinTracking final : public BaseTracking {
    FIELDS(TovarinTracking, Component)
};

// Short for `BaseTracking::Instance()->Firebase()`.
FirebaseTrackingBase& Tracking();
