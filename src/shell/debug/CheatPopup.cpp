/*
 * Runs the debug window: every change of the password field triggers a check that either waits,
 * closes the window or unlocks it, and unlocking takes the close button away.
 */
#include "shell/debug/CheatPopup.hpp"

#include <algorithm>

#include "engine/core/Setting.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "foundation/utilities/Extension.hpp"
#include "foundation/utilities/Text.hpp"
#include "shell/widgets/AddListener.hpp"

namespace {

// Two characters, however many bytes of UTF-8 they take.
bool HasPasswordLength(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so only the first byte of
    // each character counts: "é" is C3 A9 and counts once.
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; }) == 2;
}

// While it is empty, nothing unlocks the window.
const Setting<std::string> PASSWORD{"debug.password", "",
                                    [](const std::string& text) { return text.empty() || HasPasswordLength(text); }};

} // namespace

void CheatPopup::OnCreated() {
    Extension::AddListener(*levelBtn, [this] { GoToLevel(); });
    Extension::AddListener(*testSegmentBtn, {});
    closeBtn->onClick.Connect(*this, Close);
    passwordField->onValueChanged.Connect(*this, [this](const std::string&) { CheckPassword(); });
}

void CheatPopup::OnPropertiesSet() {
    passwordField->SetText("");
    // The unlocked state outlasts a closing, so this instance comes back without its close button.
    closeBtn->Owner().SetActive(!isUnlocked);
}

void CheatPopup::CheckPassword() {
    // An entry of another length is still being typed and must not close the window.
    if (!HasPasswordLength(passwordField->Text())) return;
    if (passwordField->Text() != PASSWORD.Get()) return Close();
    isUnlocked = true;
    Extension::Hide(*closeBtn);
}

void CheatPopup::GoToLevel() {
    if (ParseNumber<int>(levelField->Text())) Close();
}
