#include "foundation/GameUtils.hpp"

#include <string>

#include "engine/core/Application.hpp"
#include "engine/core/ParseNumber.hpp"
#include "engine/ui/Canvas.hpp"

namespace GameUtils {

void UpdateResolution() {
    const Vec2 canvas = CanvasScaler::SizeByAspect({1080, 1920});
    width = canvas.x;
    heigh = canvas.y;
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
