#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

class CanvasGroup;
class UiRect;

enum class Corner { BottomLeft, TopLeft, TopRight, BottomRight };

namespace Vorn {

// The utilities of the framework's interface. The component itself only hosts their routines.
class UI : public Component {
public:
    // Creates the host, unless the scene has it.
    static UI& Init();

    // A negative id stands for the first finger or, without any, for the mouse.
    static bool IsCursorOnUI(int inputID = -1);
    // Reference units per screen pixel.
    static float GetScaleFactor();
    // Where a world point shows, in reference units from the bottom left.
    static Vec2 OverlayPoint(Vec3 worldPoint);
    static Vec3 GetCorner(const UiRect& rectT, Corner corner);
    // A sibling of `srcObj`; with an empty name it keeps that of `srcObj`.
    static SceneObject& Clone(const SceneObject& srcObj, std::string_view name = {}, Vec3 posOffset = {});

    // The place in a list of widgets of the one that wraps `uiObj`; 0 when there is none.
    template <class Widgets>
    static int GetItemIndex(const SceneObject& uiObj, const Widgets& list) {
        for (int i = 0; i < std::ssize(list); ++i) {
            if (list[i].rootObj == &uiObj) return i;
        }
        return 0;
    }

    // Sets off the last three digits with a comma, and only those.
    static std::string IntToString(int val);
    static std::string NoDecimals(float val);

    enum class TextColor { Color1, Color2, Color3, Color4 };
    static std::string GetColorString(TextColor color);
    static std::string TextWColor(TextColor color, std::string_view txt);
    static std::string HighlightText(std::string_view txt);
    static std::string HighlightTextColor(TextColor color, std::string_view txt);

    static Routine WaitForRealSeconds(float time);

    // On real time. `obj` is activated before a fade in and deactivated after a fade out. A new fade of a group
    // ends the one before it.
    static void FadeIn(CanvasGroup& canvasGroup, float duration = 0.25f, SceneObject* obj = nullptr);
    static void FadeOut(CanvasGroup& canvasGroup, float duration = 0.25f, SceneObject* obj = nullptr);
    static void Fade(CanvasGroup& canvasGroup, float duration, float startValue, float endValue,
                     SceneObject* obj = nullptr);
    static void StopFade(const CanvasGroup& canvasGroup);

private:
    struct RunningFade {
        Ref<CanvasGroup> group;
        RoutineHandle routine;
    };

    std::vector<RunningFade> fades;
};

} // namespace Vorn
