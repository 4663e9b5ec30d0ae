#pragma once

// The room that the banner advert takes, which the HUD and the battlefield both keep clear of. All in canvas units.
namespace BannerRoom {
inline constexpr float Height = 150;

bool IsTakenAtTop();
// Also in the segment whose banner is at the top, once the plain banner has stood in for it.
bool IsTakenAtBottom();
// How much lower the bars and popups sit under a banner at the top; 0 without one.
float Shift();
} // namespace BannerRoom
