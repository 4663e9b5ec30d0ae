#pragma once

#include <string_view>

#include "board/framework_ui/overlays/Overlay.hpp"

class UITextOverlayItem final : public Component {
public:
    void Show(std::string_view text, Vec3 worldPoint);

    void OnFrame() override;

private:
    void Place() const;

    Vec3 targetPos;
    float duration = 0; // what is left of it
};

// Texts that rise from a world point and fade.
class UIOverlayText final : public Overlay<UITextOverlayItem> {
public:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    FIELDS(UIOverlayText, Component, rootOverlayItem)
};
