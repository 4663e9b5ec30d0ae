/*
 * Collects helpers for the interface: pointer and coordinate queries, cloning, rich text and
 * fades. Most keep no state. Fades are the exception: they run as routines on a host object that
 * is created on first use, which also lists them by canvas group so that a new fade can stop the
 * one before it.
 */
#include "board/framework_ui/UI.hpp"

#include <array>

#include <fmt/core.h>

#include "board/framework_ui/UIControl.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "engine/device/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Pointer.hpp"
#include "engine/ui/UiRect.hpp"
#include "level_flow/CameraControl.hpp"

namespace Vorn {
namespace {

auto& instance = ProcessWide<Ref<UI>>();

// Checks the group again after each wait, since it may be gone by then. The loop stops short of
// the end value, which is why it is set once more afterwards. With a duration of 0.25 and frames
// of 0.1 seconds, a fade in shows 0, 0.4, 0.8 and then 1. A duration of 0 goes straight to the end
// value.
Routine RunFade(Ref<CanvasGroup> group, float duration, float from, float to, Ref<SceneObject> obj) {
    if (to > 0 && obj) obj->SetActive(true);
    for (float elapsed = 0; group && elapsed < duration; elapsed += Time::RealDelta()) {
        group->alpha = Lerp(from, to, elapsed / duration);
        co_await NextFrame();
    }
    if (group) group->alpha = to;
    if (to <= 0 && obj) obj->SetActive(false);
}

} // namespace

UI& UI::Init() {
    if (!instance) instance = SceneObject::Create("UI_Utility").Add<UI>();
    return *instance;
}

bool UI::IsCursorOnUI(int inputID) {
    const auto& touches = Input::Touches();
    return UiPointer::IsOverUi(inputID < 0 && !touches.empty() ? touches.front().fingerId : inputID);
}

float UI::GetScaleFactor() {
    // With a reference width of 1366, a screen 2732 pixels wide gives 0.5, so pixel 1000 lies at
    // 500 units.
    return UIControl::GetScaleReferenceWidth() / Screen::Size().x;
}

Vec2 UI::OverlayPoint(Vec3 worldPoint) {
    const Camera* camera = CameraControl::GetMainCam();
    return camera ? Vec2(camera->WorldToScreen(worldPoint)) * GetScaleFactor() : Vec2{};
}

Vec3 UI::GetCorner(const UiRect& rectT, Corner corner) {
    // The enumerator serves as the index, so the order of Corner must match the order in which
    // WorldCorners lists them.
    return rectT.WorldCorners()[static_cast<std::size_t>(corner)];
}

SceneObject& UI::Clone(const SceneObject& srcObj, std::string_view name, Vec3 posOffset) {
    SceneObject& copy = Instantiate(srcObj, srcObj.Parent());
    if (!name.empty()) copy.SetName(std::string(name));
    copy.SetLocalPosition(copy.LocalPosition() + posOffset);
    return copy;
}

std::string UI::IntToString(int val) {
    // The last group is padded with zeros: 1005 becomes "1,005" and not "1,5". Negative numbers
    // take the first branch, so -1500 stays without a comma.
    return val < 1000 ? std::to_string(val) : fmt::format("{},{:03}", val / 1000, val % 1000);
}

std::string UI::NoDecimals(float val) {
    // Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3".
    return std::to_string(std::llround(val));
}

std::string UI::GetColorString(TextColor color) {
    // In the order of TextColor, whose value is the index.
    constexpr std::array Codes{"#ff9600ff", "#ffC864ff", "#ffe1afff", "#ff3232ff"};
    return fmt::format("<color={}>", Codes[static_cast<std::size_t>(color)]);
}

std::string UI::TextWColor(TextColor color, std::string_view txt) {
    return fmt::format("{}{}</color>", GetColorString(color), txt);
}

std::string UI::HighlightText(std::string_view txt) {
    return fmt::format("<B><I>{}</I></B>", txt);
}

std::string UI::HighlightTextColor(TextColor color, std::string_view txt) {
    return HighlightText(TextWColor(color, txt));
}

Routine UI::WaitForRealSeconds(float time) {
    co_await RealSeconds(time);
}

void UI::FadeIn(CanvasGroup& canvasGroup, float duration, SceneObject* obj) {
    Fade(canvasGroup, duration, 0, 1, obj);
}

void UI::FadeOut(CanvasGroup& canvasGroup, float duration, SceneObject* obj) {
    Fade(canvasGroup, duration, 1, 0, obj);
}

void UI::Fade(CanvasGroup& canvasGroup, float duration, float startValue, float endValue, SceneObject* obj) {
    // Two routines would otherwise write the same alpha in turn. A fade out stopped here also
    // never gets to deactivate its object, so it cannot hide what a following fade in shows.
    StopFade(canvasGroup);
    UI& host = Init();
    const RoutineHandle routine = host.StartRoutine(RunFade(canvasGroup, duration, startValue, endValue, obj));
    host.fades.push_back({canvasGroup, routine});
}

void UI::StopFade(const CanvasGroup& canvasGroup) {
    if (!instance) return;
    for (RunningFade& fade : instance->fades) {
        if (fade.group == &canvasGroup) fade.routine.Stop();
    }
    // Sweeps out the fades that ended by themselves as well, which keeps the list from growing.
    std::erase_if(instance->fades, [](const RunningFade& fade) { return !fade.routine.IsRunning(); });
}

} // namespace Vorn
