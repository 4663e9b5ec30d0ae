#pragma once

#include <optional>

class SceneObject;
class UiRect;

// Where the screens stand on particular displays and in the variant test segment.
namespace ScreenFit {
// The local y of the HUD's bars on this display; empty where the scene's own place is right.
std::optional<float> TopBarY();
std::optional<float> BottomBarY();

// Centres the object at a local height.
void PlaceAt(SceneObject& object, std::optional<float> y);
// Raises a popup's body on the two small phones, which are 1334 and 1136 pixels high.
void PlaceOnSmallPhones(SceneObject& holder, float yAt1334, float yAt1136);

// In the variant segment, lowers the object to make room for the banner at the top.
void ShiftForSegment(SceneObject& object);

// The bars' places and that shift are fixed numbers, which do not clear the banner on every display; these two do.
// Puts the rectangle right under a banner at the top, if there is one.
void HangFromBanner(UiRect& rect);
// Raises the rectangle as far as it takes to clear the screen's bottom edge and a banner there.
void KeepAboveBanner(UiRect& rect);
} // namespace ScreenFit
