/*
 * Derives the banner's place from the player's test segment. The bottom is free only while that
 * segment has its banner at the top and no plain one is used.
 */
#include "level_flow/BannerRoom.hpp"

#include "engine/device/Screen.hpp"
#include "player_state/GameManager.hpp"
#include "services/Segments.hpp"
#include "services/ads/AdvertisementManager.hpp"

namespace {

constexpr float ShiftDensityUnits = 50;
constexpr float DensityUnitsPerInch = 160;

} // namespace

bool BannerRoom::IsTakenAtTop() {
    return GameManager::Instance()->dataCreatePlayer.testSegment == Segment1331::Id;
}

bool BannerRoom::IsTakenAtBottom() {
    return !IsTakenAtTop() || AdvertisementManager::Instance()->UsesPlainBanner();
}

float BannerRoom::Shift() {
    // At 320 dpi this is 50 * 320 / 160 = 100.
    return IsTakenAtTop() ? ShiftDensityUnits * Screen::Dpi() / DensityUnitsPerInch : 0;
}
