/*
 * Checks the network on each frame and moves between three states. CheckInternet goes from Online
 * to Offline and opens the popup, OnRetry goes on to Closing once the network is back, and Resume
 * returns to Online when the closing tween ends.
 */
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
    // IsOpen covers Closing too, so a loss during that animation is noticed only after Resume.
    if (IsOpen() || Device::IsReachable()) return;
    state = State::Offline;
    currentTimeScale = Time::Scale();
    Time::SetFrozen(true);
    popupCover->SetActive(true);
    // Unscaled, because the tween has to run while time is frozen.
    opening = Tweens::Scale(*popup, 1, 0.5f).SetEase(Ease::OutBack).SetUnscaled();
}

void InternetChecker::OnRetry() {
    // A second press while closing is ignored; it would start another tween and resume twice.
    if (state != State::Offline || !Device::IsReachable()) return;
    state = State::Closing;
    // A quick retry may come within the opening half second, and two tweens would then drive one
    // scale.
    opening.Kill();
    Tweens::Scale(*popup, 0, 0.25f).SetUnscaled().OnComplete([this] { Resume(); });
}

void InternetChecker::Resume() {
    state = State::Online;
    Time::SetFrozen(false);
    // Popups open and close under the cover, so whether the game is paused is theirs to say. Only its speed comes back.
    if (currentTimeScale > 0 && Time::Scale() > 0) Time::SetScale(currentTimeScale);
    popupCover->SetActive(false);
}
