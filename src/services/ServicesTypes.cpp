/*
 * Registers four service types with the engine in one call, after running the registrations of the
 * sdk and foundation layers, so callers need no separate calls for those.
 */
#include "services/ServicesTypes.hpp"

#include "engine/scene/RegisterTypes.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/FoundationTypes.hpp"
#include "sdk/SdkTypes.hpp"
#include "services/InternetChecker.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/ads/AdvertisementService.hpp"
#include "services/analytics/BaseTracking.hpp"

void RegisterServicesTypes() {
    RegisterSdkTypes();
    RegisterFoundationTypes();
    RegisterTypes<AdsManager, AdvertisementService, InternetChecker, TovarinTracking>();
}
