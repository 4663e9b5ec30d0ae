#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.hpp"
#include "engine/ui/Pointer.hpp"

class Label;

// One line of typed text. A press gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
class InputField final : public Control {
public:
    // Raised by typing and by `SetText` alike, when the text really changes.
    Signal<const std::string&> onValueChanged;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    bool IsFocused() const { return focused; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent&) override;
    void Validate() const override;

private:
    void ShowText();

    std::string text;
    Ref<Label> label;
    // Optional; shown while the field is empty and idle.
    Ref<SceneObject> placeholder;
    // Shows a star for each character.
    bool masked = false;
    int characterLimit = 64;

    bool focused = false;

    FIELDS(InputField, Control, text, label, placeholder, masked, characterLimit)
};
