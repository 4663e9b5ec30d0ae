/*
 * Offers stateless helpers for rounding, the scene tree, sprite sizes and parsing. The tree
 * helpers differ in how they cope with a child list that changes under them.
 */
#include "foundation/utilities/GameHelper.hpp"

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "engine/device/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/widgets/Image.hpp"

namespace GameHelper {
namespace {

void CollectTree(SceneObject& object, std::vector<SceneObject*>& found) {
    found.push_back(&object);
    for (SceneObject* child : object.Children()) CollectTree(*child, found);
}

void SizeToSprite(const Image& image, int axis, float length) {
    if (!image.sprite) return;
    const Vec2 size = image.sprite->Size();
    // A sprite of 100 by 50 set to width 200 is scaled by 200 / 100 and becomes 200 by 100.
    UiRect::Of(image.Owner()).SetSize(size * (length / size[axis]));
}

} // namespace

float GetRatio() {
    return Ref(Camera::Main())->Aspect() / 0.5625f;
}

float Round(float value, int digits) {
    // 0.125 at 2 digits becomes 12.5, which rounds to 12 and gives 0.12.
    const float scale = std::pow(10.f, static_cast<float>(digits));
    return RoundHalfEven(value * scale) / scale;
}

void DeleteAllChilds(const SceneObject& parent) {
    for (SceneObject* child : parent.Children()) Destroy(*child);
}

// Each child leaves the list at once, so the loop takes the first until none is left.
void DeleteDestroyImmediateAllChilds(const SceneObject& parent) {
    while (parent.ChildCount() > 0) DestroyNow(parent.Child(0));
}

void HideAllChilds(const SceneObject& parent) {
    // Loops over a copy, so the child list may change meanwhile.
    for (SceneObject* child : std::vector(parent.Children())) child->SetActive(false);
}

std::vector<SceneObject*> GetAllObjectsInScene() {
    std::vector<SceneObject*> found;
    for (SceneObject* root : Scenes::Roots()) CollectTree(*root, found);
    return found;
}

void SetSizeFollowWidth(const Image& image, float width) {
    SizeToSprite(image, 0, width);
}

void SetSizeFollowHeight(const Image& image, float height) {
    SizeToSprite(image, 1, height);
}

Vec3 GetSizeScaleOfSprite(const Sprite& sprite) {
    // On a 1080 by 1920 screen the view is 1.125 units wide, so a sprite 2.25 units wide gets 0.5.
    return Vec3(2 * Screen::Size().x / Screen::Size().y / (sprite.Size().x / Sprite::PixelsPerUnit));
}

Color GetColorFromString(std::string_view hex) {
    return Color::Parse(hex).value_or(Color{0, 0, 0, 0});
}

DateTime ConvertStringToDateTime(std::string text) {
    std::ranges::replace(text, '-', '/');
    std::ranges::replace(text, '_', ':');
    std::istringstream stream(text);
    std::tm read{};
    stream >> std::get_time(&read, text.find(' ') == std::string::npos ? "%Y/%m/%d" : "%Y/%m/%d %H:%M:%S");
    if (stream.fail()) throw std::invalid_argument("not a date: " + text);
    // `tm` counts years from 1900 and months from 0, so 2024/03 arrives as 124 and 2. Fields are
    // read one by one, so 31 February gets as far as `Checked`.
    return DateTime{read.tm_year + 1900, read.tm_mon + 1, read.tm_mday, read.tm_hour, read.tm_min, read.tm_sec}
        .Checked();
}
} // namespace GameHelper
