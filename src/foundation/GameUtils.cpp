#include "foundation/GameUtils.hpp"

#include <string>

#include "engine/core/Application.hpp"
#include "engine/core/ParseNumber.hpp"
#include "engine/device/Screen.hpp"

namespace GameUtils {

// Unrounded, against a bound a little under 16/9, on purpose: a canvas scaler tells shapes apart by the rounded aspect
// instead, so the two differ on shapes within a rounding of 16/9 (1000x1776 is 1081.08x1920 here, 1080x1918.08 there).
void UpdateResolution() {
    const float ratio = Screen::Size().y / Screen::Size().x;
    const bool wide = ratio < 1.77777f;
    width = wide ? 1920 / ratio : 1080;
    heigh = wide ? 1920 : ratio * 1080;
}

int GetSegmentId(int segmentId) {
    return GetSegmentId(segmentId, Application::Version());
}

int GetSegmentId(int segmentId, std::string_view version) {
    std::string digits(version);
    std::erase(digits, '.');
    return segmentId + 10 * ParseNumber<int>(digits).value_or(0);
}

float WrapAngle(float angle) {
    const float rest = std::fmod(angle, 360.f);
    return rest > 180 ? rest - 360 : rest;
}

SceneObject* GetObjectByName(SceneObject& object, std::string_view name) {
    return object.Name() == name ? &object : GetChildByName(object, name);
}

SceneObject* GetChildByName(const SceneObject& object, std::string_view name) {
    for (SceneObject* child : object.Children()) {
        if (child->Name() == name) return child;
    }
    for (const SceneObject* child : object.Children()) {
        if (SceneObject* found = GetChildByName(*child, name)) return found;
    }
    return nullptr;
}
} // namespace GameUtils
