#pragma once

#include "engine/ui/Window.hpp"

class Button;
class InputField;

// The debug window, guarded by the setting "debug.password". Any wrong entry of the password's length closes it.
class CheatPopup final : public Window {
public:
    bool IsUnlocked() const { return isUnlocked; }
    void CheckPassword();
    // Closes the window if the level field holds a whole number.
    void GoToLevel();
    static void Close() { Windows::CloseAll(); }

    void OnCreated() override;
    void OnPropertiesSet() override;

private:
    Ref<Button> levelBtn;
    Ref<Button> closeBtn;
    Ref<Button> testSegmentBtn;
    Ref<InputField> levelField;
    Ref<InputField> passwordField;
    Ref<InputField> testSegmentField;
    bool isUnlocked = false;

    FIELDS(CheatPopup, Component, levelBtn, closeBtn, testSegmentBtn, levelField, passwordField, testSegmentField)
};
