/*
 * Puts a full-screen advert on a stage and turns its life into handler calls. Show builds it from
 * the format's template, connects the close button and the overlay frames, and pauses the
 * application. Each frame runs Advance, which raises `opened`, animates and, for a rewarded
 * advert, counts down; Close ends it.
 */
#include "sdk/local/ads/FullScreenAd.hpp"

#include <array>

#include "engine/core/Application.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Setting.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "sdk/local/LocalSupport.hpp"

namespace {

// Zero is allowed: the reward is then earned on the first frame, and CountDown never divides by
// it.
const Setting<float> VideoSeconds{"ads.videoSeconds", 5,
                                  [](const float& seconds) { return seconds >= 0 && seconds <= 3600; }};

// In the order of FullScreenFormat, whose value is the index.
constexpr std::array TemplateNames{"RewardedVideo", "Interstitial", "AppOpen"};

// Empties the handler before calling it, so later calls, even from within the handler, do nothing.
// Advance and CountDown rely on this, as they ask again on each frame.
void RaiseOnce(std::function<void()>& handler) {
    if (const auto taken = std::exchange(handler, {})) taken();
}

} // namespace

void FullScreenAd::Validate() const {
    if (!closeButton || !picture || !rays) throw ContentError("closeButton, picture and rays are required");
    if (countdown && (!progress || !whileWatching || !onceEarned)) {
        throw ContentError("a countdown needs progress, whileWatching and onceEarned");
    }
}

bool FullScreenAd::Show(FullScreenFormat format, Handlers handlers, SceneObject& stage) {
    if (stage.GetInChildren<FullScreenAd>()) return false;
    const Ref<FullScreenAd> ad =
        LocalServices::Present(TemplateNames[static_cast<std::size_t>(format)], stage).Get<FullScreenAd>();
    ad->format = format;
    ad->handlers = std::move(handlers);
    ad->closeButton->onClick.Connect(*ad, [ad] { ad->Close(); });
    Application::OnOverlayFrame().Connect(*ad, [ad](float realSeconds) { ad->Advance(realSeconds); });
    Application::SetPaused(PauseCause::Overlay, true);
    return true;
}

void FullScreenAd::Advance(float realSeconds) {
    if (!IsRunning()) return;
    RaiseOnce(handlers.opened);
    watched += realSeconds;
    Animate();
    if (format == FullScreenFormat::Rewarded) CountDown();
}

// Tweens stand still with the game, so the advert moves itself.
void FullScreenAd::Animate() {
    rays->SetLocalRotation(Euler(0, 0, watched * -12));
    picture->SetLocalRotation(Euler(0, 0, 4 * std::sin(watched * 2)));
    picture->SetLocalScale(1 + 0.04f * std::sin(watched * 4));
}

void FullScreenAd::CountDown() {
    // With 5 seconds to watch and 1.2 watched, 3.8 are left: the label rounds up to 4 and the bar
    // is 0.24 full.
    const float left = VideoSeconds.Get() - watched;
    const bool earned = left <= 0;
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    progress->fillAmount = earned ? 1 : watched / VideoSeconds.Get();
    whileWatching->SetActive(!earned);
    onceEarned->SetActive(earned);
    if (earned) RaiseOnce(handlers.rewarded);
}

void FullScreenAd::Close() {
    if (!IsRunning()) return;
    LocalServices::Dismiss(Owner());
    Application::SetPaused(PauseCause::Overlay, false);
    // An advert closed before its first frame has not raised `opened` yet; this keeps it ahead of
    // `closed`. Otherwise the handler is already empty.
    RaiseOnce(handlers.opened);
    RaiseOnce(handlers.closed);
}
