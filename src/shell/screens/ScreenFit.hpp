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
// Moves the rectangle up or down just enough to lie on the screen and beside the banner. The bars' places and the
// segment's shift are fixed numbers, which by themselves do not achieve that on every display.
void KeepClearOfBanner(UiRect& rect);
} // namespace ScreenFit
