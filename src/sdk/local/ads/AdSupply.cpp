/*
 * Decides whether a load finds an advert: `ads.available` must be on before the kind's fault is
 * even asked about.
 */
#include "sdk/local/ads/AdSupply.hpp"

#include "engine/core/Setting.hpp"
#include "sdk/local/LocalSupport.hpp"

namespace {

const Setting<bool> AdsAvailable{"ads.available", true};

} // namespace

bool HasAdvert(ServiceFault loadFault) {
    return AdsAvailable.Get() && LocalServices::GetsThrough(loadFault);
}
