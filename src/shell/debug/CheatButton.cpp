/*
 * Counts taps in the click handler and judges them in the frame update, which opens the debug
 * window or, once the time is up, forgets the taps.
 */
#include "shell/debug/CheatButton.hpp"

#include "engine/core/Time.hpp"
#include "engine/ui/Window.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "shell/debug/ScreenIds.hpp"

namespace {

constexpr int TapsNeeded = 5;
constexpr float SecondsAllowed = 2;

} // namespace

void CheatButton::OnFirstFrame() {
    cheatBtn->onClick.Connect(*this, [this] { StartCheat(); });
}

void CheatButton::StartCheat() {
    ++count;
    // Only the first tap starts the clock; later ones don't extend it.
    if (!std::exchange(isClicking, true)) time = SecondsAllowed;
}

void CheatButton::OnFrame() {
    if (!isClicking) return;
    time -= Time::Delta();
    if (count >= TapsNeeded) {
        count = 0;
        Windows::Open(ScreenIds::CheatPopup);
    }
    if (time <= 0) {
        isClicking = false;
        count = 0;
    }
}
