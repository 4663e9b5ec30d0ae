#include "shell/hud/TimeCounter.hpp"

#include "engine/ui/widgets/Label.hpp"
#include "shell/screens/SlotUnlocking.hpp"
#include "shell/screens/UIManager.hpp"
#include "shell/widgets/Figures.hpp"

void TimeCounter::SetTime(bool /*running*/, int timeLeft) {
    text->SetText(timeLeft > 0 ? MinutesAndSeconds(timeLeft) : "");
}

void TimeCounter::OnFirstFrame() {
    UIManager::Instance()->onUnlockCooldownCallback.Connect(*this, std::bind_front(&TimeCounter::SetTime, this));
    // The wait's first tick came before this label was shown.
    SetTime(true, SlotUnlocking::SecondsLeft());
}
