/*
 * Draws a canvas's tree of objects and finds which of them a screen point hits. Both walks start
 * from a scope gathered from the objects above the canvas; `Enter` makes each object's scope from
 * its parent's, and as it works on a copy, siblings do not affect each other. Drawing paints an
 * object before its children, and hit testing asks in the opposite order, so what was painted last
 * is hit first. Overlay canvases are also fitted to the screen when enabled, when its size changes
 * and when their scaler does.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <glm/matrix.hpp>

#include "engine/core/Errors.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/device/Screen.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/UiRect.hpp"

namespace {

constexpr int SystemSortingOrder = 30000;

auto& overlays = ProcessWide<LiveList<Canvas>>();
auto& elementTypes = ProcessWide<std::unordered_map<const TypeInfo*, bool>>();

// A `dynamic_cast` for every component would be most of a walk's cost, so each type is asked only once.
bool IsElement(const Component& component) {
    // A new entry holds false until the cast below fills it in.
    const auto [entry, isNew] = elementTypes.try_emplace(&component.Type());
    if (isNew) entry->second = dynamic_cast<const UiElement*>(&component) != nullptr;
    return entry->second;
}

template <class Visit>
void ForEachElement(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components()) {
        if (component->IsEnabled() && IsElement(*component)) visit(static_cast<const UiElement&>(*component));
    }
}

UiScope Enter(const SceneObject& object, UiScope scope) {
    scope.toWorld *= object.LocalMatrix();
    // These two are reset for each object, while the transform, the tint and the pointer flag
    // carry down from the parent.
    scope.sprite = nullptr;
    scope.clips = false;
    ForEachElement(object, [&](const UiElement& element) { element.Adjust(scope); });
    return scope;
}

// Canvas groups above a canvas count for it too.
UiScope ScopeAbove(const SceneObject& object, bool drawing) {
    const SceneObject* parent = object.Parent();
    return parent ? Enter(*parent, ScopeAbove(*parent, drawing)) : UiScope{.drawing = drawing};
}

// 1 keeps the reference height, 0 its width, as `MatchBy::Aspect` says.
float AspectMatch(Vec2 referenceSize) {
    return Screen::RoundedAspect() < Screen::RoundedAspect(referenceSize) ? 1 : 0;
}

// Blends the two ratios geometrically. A 400x100 screen with a 100x100 reference has ratios 4 and
// 1: a match of 0 gives 4, 1 gives 1, and 0.5 gives 2.
float ScaleFor(Vec2 referenceSize, float match) {
    const Vec2 ratio = Screen::Size() / referenceSize;
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

// An inner canvas does its own walks.
bool IsWalked(const SceneObject& child) {
    const auto isCanvas = [](const auto& component) { return &component->Type() == &TypeOf<Canvas>(); };
    return child.IsActiveSelf() && std::ranges::none_of(child.Components(), isCanvas);
}

void DrawTree(const SceneObject& object, const UiScope& above, DrawList& list) {
    const UiScope scope = Enter(object, above);
    // Skips the children too, and returns before the clip is pushed, so that pushes and pops stay
    // paired.
    if (scope.tint.a <= 0) return;
    list.SetTransform(scope.toWorld);
    if (scope.clips) list.PushClip(scope.bounds);
    ForEachElement(object, [&](const UiElement& element) { element.Paint(list, scope); });
    for (const SceneObject* child : object.Children()) {
        if (IsWalked(*child)) DrawTree(*child, scope, list);
    }
    if (scope.clips) list.PopClip();
}

bool Covers(const UiScope& scope, Vec2 screenPoint) {
    const glm::mat2 axes(scope.toWorld);
    // An object scaled to zero on an axis has no inverse and covers nothing.
    if (glm::determinant(axes) == 0) return false;
    return scope.bounds.Contains(glm::inverse(axes) * (screenPoint - Vec2(scope.toWorld[3])));
}

SceneObject* HitTree(SceneObject& object, const UiScope& above, Vec2 screenPoint) {
    const UiScope scope = Enter(object, above);
    if (!scope.blocksPointer) return nullptr;
    const bool covers = Covers(scope, screenPoint);
    // Only a clipping object rules out its children here; otherwise a child that reaches beyond
    // its parent's bounds can still be hit.
    if (scope.clips && !covers) return nullptr;
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (!IsWalked(object.Child(i))) continue;
        if (SceneObject* hit = HitTree(object.Child(i), scope, screenPoint)) return hit;
    }
    bool blocks = false;
    if (covers) ForEachElement(object, [&](const UiElement& element) { blocks |= element.BlocksPointer(); });
    return blocks ? &object : nullptr;
}

} // namespace

void Canvas::MakeSystem() {
    system = true;
    // Runs again at each enabling, so the test keeps the offset from being added twice: 5 becomes
    // 30005, which is then left alone.
    if (sortingOrder < SystemSortingOrder / 2) sortingOrder += SystemSortingOrder;
}

void Canvas::FitToScreen() {
    if (!IsOverlay()) return;
    // Noted even for an inner canvas, which is not resized, or `FollowScreen` would find it out of
    // date at every call.
    fittedScreen = Screen::Size();
    SceneObject& object = Owner();
    if (object.Parent() && object.Parent()->GetInParents<Canvas>()) return;

    const auto* scaler = object.Get<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFactor() : 1;
    // The scale set next undoes the division: at scale 2 a screen 1080 wide gives a rect 540 wide,
    // which again spans 1080.
    UiRect::Of(object).SetSize(fittedScreen / scale);
    object.SetLocalScale(scale);
    object.SetPosition({fittedScreen / 2.f, 0});
}

void Canvas::FollowScreen() {
    overlays.ForEach([screen = Screen::Size()](Canvas& canvas) {
        if (canvas.fittedScreen != screen) canvas.FitToScreen();
    });
}

SceneObject* Canvas::HitTest(Vec2 screenPoint) const {
    return HitTree(Owner(), ScopeAbove(Owner(), false), screenPoint);
}

LiveList<Canvas>& Canvas::Overlays() {
    return overlays;
}

void Canvas::OnEnabled() {
    if (system) MakeSystem();
    Drawable::OnEnabled();
    if (IsOverlay()) overlays.Add(*this, link);
    FitToScreen();
}

void Canvas::OnDisabled() {
    Drawable::OnDisabled();
    overlays.Remove(link);
}

void Canvas::Draw(DrawList& list, const Viewpoint&) {
    DrawTree(Owner(), ScopeAbove(Owner(), true), list);
}

float CanvasScaler::Match() const {
    return matchBy == MatchBy::Number ? match : AspectMatch(referenceSize);
}

void CanvasScaler::SetMatch(float value) {
    // The number counts only in this mode, so setting it also ends matching by aspect.
    matchBy = MatchBy::Number;
    match = value;
    Refit();
}

void CanvasScaler::MatchByAspect() {
    matchBy = MatchBy::Aspect;
    Refit();
}

float CanvasScaler::ScaleFactor() const {
    return ScaleFor(referenceSize, Match());
}

void CanvasScaler::Refit() {
    if (auto* canvas = Owner().Get<Canvas>()) canvas->FitToScreen();
}

void CanvasScaler::Validate() const {
    // `ScaleFor` divides by both sides.
    if (referenceSize.x <= 0 || referenceSize.y <= 0) throw ContentError("referenceSize must be positive");
}

void CanvasGroup::Adjust(UiScope& scope) const {
    // Groups multiply: 0.5 inside 0.5 gives 0.25. Once a group turns the pointer off, no group
    // below can turn it on again.
    scope.tint.a *= Clamp01(alpha);
    scope.blocksPointer &= blocksPointer;
}
