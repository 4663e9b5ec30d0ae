/*
 * Edits a string from the keyboard while focused and mirrors it into a label. Every change goes
 * through `SetText`, which applies the limit, and `ShowText` then brings label, caret and
 * placeholder into line. A press only sets the focus; the next frame shows it.
 */
#include "engine/ui/widgets/InputField.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Label.hpp"

namespace {

bool StartsCharacter(char byte) {
    // UTF-8 continuation bytes look like 10xxxxxx; any other byte begins a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view FirstCharacters(std::string_view text, int count) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Cuts just before the character after the last one kept, so none is split. A count of
        // zero or less gives an empty text.
        if (StartsCharacter(text[i]) && count-- <= 0) return text.substr(0, i);
    }
    return text;
}

} // namespace

void InputField::SetText(std::string_view value) {
    value = FirstCharacters(value, characterLimit);
    // Compared after the cut, so typing into a full field raises nothing.
    if (text == value) return;
    text = std::string(value);
    ShowText();
    onValueChanged(text);
}

void InputField::OnEnabled() {
    label->tags = false;
    ShowText();
}

void InputField::OnDisabled() {
    focused = false;
}

void InputField::OnFrame() {
    if (!focused) return;
    // Backspace goes first, so a character typed in the same frame replaces the deleted one.
    if (Input::WasPressed(Key::Backspace)) SetText(FirstCharacters(text, CountCharacters(text) - 1));
    if (!Input::TypedText().empty()) SetText(text + Input::TypedText());

    const bool pressedElsewhere = Input::WasPressed() && UiPointer::PressTarget(Input::PointerPosition()) != &Owner();
    if (pressedElsewhere || Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape) || !IsInteractable()) {
        focused = false;
    }
    // Runs in each focused frame to blink the caret, and once after focus is lost to hide it.
    ShowText();
}

void InputField::OnPointerDown(const PointerEvent&) {
    focused = IsInteractable();
}

void InputField::Validate() const {
    if (!label) throw ContentError("an input field needs a label");
}

void InputField::ShowText() {
    if (masked) {
        label->SetText(std::string(static_cast<std::size_t>(CountCharacters(text)), '*'));
    } else {
        label->SetText(text);
    }
    label->caret = focused && std::fmod(Time::RealNow(), 1.0) < 0.6;
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
}
