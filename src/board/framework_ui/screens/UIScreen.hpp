#pragma once

#include <optional>

#include "engine/scene/Component.hpp"

class CanvasGroup;

// The base of the framework's screens, which fade in and out on real time. One starts transparent, at its anchor.
// Their static operations do nothing in a scene that lacks the screen.
class UIScreen : public Component {
public:
    static constexpr float FadeSeconds = 0.25f;

    void OnCreated() override;

protected:
    void ShowScreen(bool instant = false, float duration = FadeSeconds);
    // A screen on its way out takes no more presses.
    void HideScreen(bool instant = false, float duration = FadeSeconds);
    bool IsShown() const { return shown; }

    Ref<CanvasGroup> canvasGroup;

private:
    bool shown = false;
};

// Stops game time for a screen, and brings back the speed from before.
class TimeFreeze {
public:
    void Begin();
    void End();

private:
    std::optional<float> cachedTimeScale;
};
