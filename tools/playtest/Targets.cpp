/*
 * Turns the names in scripts into points on the screen. A name is tried first as a place (the
 * trash, a slot or a pair of numbers) and then as an object, which `Find` looks up among the
 * services' buttons, the fields of components or the paths of the scene. `Locate` gives the point
 * whatever lies over it. `Reach` and `TryReach` share `ApproachTo`, which also checks that a press
 * would arrive; the first throws the obstacle, the second returns nothing.
 */
#include "playtest/Targets.hpp"

#include <map>

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/ParseNumber.hpp"
#include "engine/device/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Pointer.hpp"
#include "engine/ui/UiRect.hpp"
#include "foundation/GameUtils.hpp"
#include "playtest/Playtest.hpp"
#include "sdk/local/LocalServices.hpp"

namespace {

constexpr std::string_view SlotPrefix = "slot:";

auto& foundComponents = ProcessWide<std::map<const TypeInfo*, Ref<Component>>>();

// An active one if there is any. A scene's only one is remembered, as scripts ask for it over and over.
Component* ComponentOfType(const TypeInfo& type) {
    // A reference whose component is gone gives null, and the search below runs again.
    if (Component* known = foundComponents[&type].Get()) return known;
    std::vector<Component*> all = Scenes::FindAll<Component>(Inactive::Include);
    // Compares the exact type, so components of derived types drop out.
    std::erase_if(all, [&](const Component* each) { return &each->Type() != &type; });
    // With several of a type the active one can change, so those are looked up afresh each time.
    if (all.size() == 1) foundComponents[&type] = all.front();
    const auto active = std::ranges::find_if(all, [](const Component* each) { return each->Owner().IsActive(); });
    if (active != all.end()) return *active;
    return all.empty() ? nullptr : all.front();
}

// A path may leave out the objects between its last name and the rest.
SceneObject* ObjectAtPath(std::string_view path) {
    // An active object wins over a hidden one at the same path. If neither is found, the path is
    // shortened from its end: for `A/B/C` it looks for `A/B`, then `A`, and searches below what it
    // finds.
    if (SceneObject* active = Scenes::FindObject(path)) return active;
    if (SceneObject* hidden = Scenes::FindObject(path, Inactive::Include)) return hidden;
    const std::size_t slash = path.rfind('/');
    SceneObject* ancestor = slash == std::string_view::npos ? nullptr : ObjectAtPath(path.substr(0, slash));
    return ancestor ? GameUtils::GetChildByName(*ancestor, path.substr(slash + 1)) : nullptr;
}

SceneObject* Find(std::string_view name) {
    if (name.starts_with("Ad.") || name.starts_with("Consent.")) return LocalServices::FindButton(name);
    const std::size_t dot = name.find('.');
    const TypeInfo* type = dot == std::string_view::npos ? nullptr : TypeRegistry::Find(name.substr(0, dot));
    // A first part that is no such type makes the whole name a path, dot included.
    if (!type || !type->follow) return ObjectAtPath(name);
    const Component* holder = ComponentOfType(*type);
    // For `WinUI.claimButton` this follows `claimButton` from the `WinUI` component. If the scene
    // has no such component the result is null, and the name is not tried as a path.
    Object* target = holder ? type->follow(*holder, name.substr(dot + 1)) : nullptr;
    const auto* component = dynamic_cast<Component*>(target);
    return component ? &component->Owner() : dynamic_cast<SceneObject*>(target);
}

Vec2 OnScreen(Vec3 worldPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) throw PlaytestError("there is no camera");
    return camera->WorldToScreen(worldPoint);
}

Vec2 CentreOf(const SceneObject& object) {
    const auto* rect = object.Get<UiRect>();
    // A `UiRect` already lies in screen coordinates; anything else has to go through the camera.
    return rect ? Vec2(rect->WorldCentre()) : OnScreen(object.Position());
}

// The targets that are places rather than objects.
std::optional<Vec2> PlaceNamed(std::string_view target) {
    if (target == "trash") return CentreOf(Targets::ObjectNamed("UIManager.trashCollider"));
    if (target.starts_with(SlotPrefix)) {
        // What is no number becomes -1, which `SlotPoint` refuses like any slot off the board.
        return Targets::SlotPoint(ParseNumber<int>(target.substr(SlotPrefix.size())).value_or(-1));
    }
    const std::size_t comma = target.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ParseNumber<float>(target.substr(0, comma));
    const auto y = ParseNumber<float>(target.substr(comma + 1));
    // One check serves both: an infinity or a NaN in either number leaves the sum not finite.
    if (!x || !y || !std::isfinite(*x + *y)) throw PlaytestError(fmt::format("\"{}\" is not a point", target));
    return Vec2(*x, *y);
}

// The centre if that is free, else wherever a player would find it uncovered: a popup's backdrop shows at its rim.
std::optional<Vec2> FreePointOn(const SceneObject& object, const UiRect& rect) {
    // The order is the preference: the middle height is tried across the whole width before any
    // other, and the rim comes last.
    static constexpr float Fractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
    const auto corners = rect.WorldCorners();
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            // Measured along the rectangle's own edges, so it also holds for a turned one.
            const Vec2 point = corners[0] + (corners[3] - corners[0]) * x + (corners[1] - corners[0]) * y;
            // The press must arrive at this very object; one that a child would take counts as
            // covered.
            if (Rect{{}, Screen::Size()}.Contains(point) && UiPointer::PressTarget(point) == &object) return point;
        }
    }
    return std::nullopt;
}

// The point decides. The obstacle has a meaning only without one, since "covered" is filled in
// even when a free point was found.
struct Approach {
    std::optional<Vec2> point;
    std::string_view obstacle;
};

Approach ApproachTo(std::string_view target) {
    if (const auto place = PlaceNamed(target)) return {place};
    const SceneObject* object = Find(target);
    if (!object) return {.obstacle = "not there"};
    if (!object->IsActive() || Application::IsPausedBy(PauseCause::Background)) return {.obstacle = "hidden"};
    const auto* control = object->Get<Control>();
    if (control && !control->IsInteractable()) return {.obstacle = "disabled"};
    const auto* rect = object->Get<UiRect>();
    // Without a rectangle and a handler there is no press target to compare with, so the centre is
    // taken unchecked.
    if (!rect || !object->Get<PointerHandler>()) return {CentreOf(*object)};
    return {FreePointOn(*object, *rect), "covered"};
}

} // namespace

SceneObject& Targets::ObjectNamed(std::string_view name) {
    SceneObject* object = Find(name);
    if (!object) throw PlaytestError(fmt::format("{} is not there", name));
    return *object;
}

Vec2 Targets::SlotPoint(int slot) {
    const auto& slots = TowerManager::SelectInfos();
    if (slot < 0 || slot >= std::ssize(slots)) throw PlaytestError("there is no such slot");
    return OnScreen(slots[static_cast<std::size_t>(slot)].GetPos());
}

Vec2 Targets::Locate(std::string_view target) {
    // Asks neither whether the object is active nor what covers it, which suits the end of a drag.
    const auto place = PlaceNamed(target);
    return place ? *place : CentreOf(ObjectNamed(target));
}

Vec2 Targets::Reach(std::string_view target) {
    const auto [point, obstacle] = ApproachTo(target);
    if (!point) throw PlaytestError(fmt::format("{} is {}", target, obstacle));
    return *point;
}

std::optional<Vec2> Targets::TryReach(std::string_view target) {
    // Only obstacles come back as nothing. A malformed point or a wrong slot number still throws.
    return ApproachTo(target).point;
}
