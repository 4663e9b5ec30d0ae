/*
 * Starts analytics in two steps: `Init` asks the client whether it can be used, and a good answer
 * marks the hub ready and sends the events that waited.
 */
#include "services/analytics/BaseTracking.hpp"

#include "engine/content/EnumNames.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"
#include "sdk/Sdk.hpp"

void BaseTracking::Init() {
    firebase.SetAnalyticsCollectionEnabled(true);
    Sdk::Analytics().CheckDependencies([self = Ref<BaseTracking>(this)](DependencyStatus status) {
        // The answer is moved to the main thread, the only one the sender may be used on.
        MainThread::Post([self, status] {
            if (self) self->OnDependenciesChecked(status);
        });
    });
}

void BaseTracking::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) return LogError("Analytics is unavailable: {}", EnumName(status));
    ready = true;
    firebase.PushEventCachedToServer();
}

FirebaseTrackingBase& Tracking() {
    return Ref<BaseTracking>(BaseTracking::Instance())->Firebase();
}
