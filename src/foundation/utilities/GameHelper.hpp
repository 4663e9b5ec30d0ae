#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "foundation/timing/DateTime.hpp"

class Image;
class SceneObject;
class Sprite;

namespace GameHelper {
// The main camera's aspect over that of a 9:16 portrait.
float GetRatio();
// Halves go to the even neighbour.
float Round(float value, int digits);

// At the end of the frame.
void DeleteAllChilds(const SceneObject& parent);
void DeleteDestroyImmediateAllChilds(const SceneObject& parent);
void HideAllChilds(const SceneObject& parent);
// Depth first, parents before children.
std::vector<SceneObject*> GetAllObjectsInScene();

// Both keep the sprite's shape, and do nothing without a sprite.
void SetSizeFollowWidth(const Image& image, float width);
void SetSizeFollowHeight(const Image& image, float height);
// The scale at which the sprite spans a view two units high.
Vec3 GetSizeScaleOfSprite(const Sprite& sprite);

// Transparent black for a text that is no colour.
Color GetColorFromString(std::string_view hex);

// Reads "2024-03-05 10_30_00"; "/" and ":" do as well, and the time may be left out. Throws a `std::logic_error` for
// anything else.
DateTime ConvertStringToDateTime(std::string text);
inline DateTime StartOfDay(const DateTime& date) {
    return {date.year, date.month, date.day};
}
} // namespace GameHelper
