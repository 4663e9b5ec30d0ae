#pragma once

#include "engine/content/Fields.hpp"

// Every way in which a local service can be made to fail.
enum class ServiceFault {
    DependencyCheck,
    ConsentUpdate,
    ConsentFormLoad,
    ConsentFormShow,
    ConfigFetch,
    ConfigThrottled,
    ConfigPending,
    MediationInit,
    RewardedLoad,
    RewardedShow,
    InterstitialLoad,
    InterstitialShow,
    BannerLoad,
    AppOpenLoad,
    AppOpenShow,
    CollapsibleBannerLoad,
    RectangleLoad,
    SocialInit
};
ENUM_NAMES(ServiceFault, DependencyCheck, ConsentUpdate, ConsentFormLoad, ConsentFormShow, ConfigFetch, ConfigThrottled,
           ConfigPending, MediationInit, RewardedLoad, RewardedShow, InterstitialLoad, InterstitialShow, BannerLoad,
           AppOpenLoad, AppOpenShow, CollapsibleBannerLoad, RectangleLoad, SocialInit)

namespace LocalServices {
// The setting `services.fail` does the same for a list of names, such as "RewardedShow,ConsentUpdate".
void SetFailing(ServiceFault fault, bool failing = true);
bool IsFailing(ServiceFault fault);
} // namespace LocalServices
