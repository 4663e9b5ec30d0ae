#include "services/InternetChecker.hpp"

#include "engine/animation/Tweens.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Device.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Button.hpp"

void InternetChecker::Validate() const {
    if (!popupCover || !popup || !closeButton) throw ContentError("popupCover, popup and closeButton are required");
}

void InternetChecker::OnFirstFrame() {
    closeButton->onClick.Connect(*this, [this] { OnRetry(); });
    Owner().KeepAcrossScenes();
    CheckInternet();
}

void InternetChecker::CheckInternet() {
    if (IsOpen() || Device::IsReachable()) return;
    state = State::Offline;
    currentTimeScale = Time::Scale();
    Time::SetScale(0);
    popupCover->SetActive(true);
    opening = Tweens::Scale(*popup, 1, 0.5f).SetEase(Ease::OutBack).SetUnscaled();
    StartRoutine(StayFrozen());
}

Routine InternetChecker::StayFrozen() {
    while (IsOpen()) {
        Refreeze();
        co_await EndOfFrame();
    }
}

// A popup that had paused the game may close under the cover. The game then waits for the retry, and runs after it.
void InternetChecker::Refreeze() {
    if (currentTimeScale == 0) currentTimeScale = Time::Scale();
    Time::SetScale(0);
}

void InternetChecker::OnRetry() {
    if (state != State::Offline || !Device::IsReachable()) return;
    state = State::Closing;
    opening.Kill();
    Tweens::Scale(*popup, 0, 0.25f).SetUnscaled().OnComplete([this] {
        Refreeze();
        state = State::Online;
        Time::SetScale(currentTimeScale);
        popupCover->SetActive(false);
    });
}
