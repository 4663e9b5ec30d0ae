/*
 * Drives both boost popups with one set of methods, each fed by a constant table of functions,
 * limits and names. While a popup is open it listens to its boost's tick signal and redraws the
 * time left. A claim, free or after a video, adds to the stored seconds and then has the screen
 * manager start the countdown.
 */
#include "shell/popups/BoostPopup.hpp"

#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "shell/screens/ScreenFit.hpp"
#include "shell/screens/UIManager.hpp"
#include "shell/widgets/Figures.hpp"

// The member pointers name a signal, a method and a flag without an object; the popup applies them
// to the current manager instances when it needs them.
struct Boost {
    int (*secondsLeft)();
    void (*storeSeconds)(int);
    int secondsAdded;
    int maxSeconds; // no video is offered from here on
    Signal<int> UIManager::*onTick;
    void (UIManager::*tick)();
    bool DataCreatePlayer::*tutorialPassed;
    // Empty for a boost that starts without a sound, as automatic merging does.
    std::optional<SoundName> sound;
    const char* videoLocation;
    const char* videoButton;
};

namespace {

// The popup keeps a reference to its table, not a copy, so the table has to live as long as the
// program.
constexpr Boost DoubleDamage{
    .secondsLeft = PlayerDataPrefabs::LEFT_TIME_DOUBLE_DAMAGE,
    .storeSeconds = PlayerDataPrefabs::SET_LEFT_TIME_DOUBLE_DAMAGE,
    .secondsAdded = GameUtils::DOUBLE_DAMAGE_TIME,
    .maxSeconds = GameUtils::DOUBLE_DAMAGE_MAX_TIME,
    .onTick = &UIManager::onDoubleCooldownCallback,
    .tick = &UIManager::SetTimeToDoubleDamage,
    .tutorialPassed = &DataCreatePlayer::isPassTutorialFrenzy,
    .sound = SoundName::FrenzyFire,
    .videoLocation = "Double Damage",
    .videoButton = "DoubleDamageButton",
};

constexpr Boost AutomaticMerging{
    .secondsLeft = PlayerDataPrefabs::LEFT_TIME_AUTO_MERGE,
    .storeSeconds = PlayerDataPrefabs::SET_LEFT_TIME_AUTO_MERGE,
    .secondsAdded = GameUtils::AUTO_MERGE_TIME,
    .maxSeconds = GameUtils::AUTO_MERGE_MAX_TIME,
    .onTick = &UIManager::onAutoMergeCooldownCallback,
    .tick = &UIManager::SetTimeToAutoMerge,
    .tutorialPassed = &DataCreatePlayer::isPassTutorialAutoMerge,
    .videoLocation = "Auto Merge",
    .videoButton = "AutoMergeButton",
};

} // namespace

FrenzyUI::FrenzyUI() : BoostPopup(DoubleDamage) {}

AutoMergeUI::AutoMergeUI() : BoostPopup(AutomaticMerging) {}

void BoostPopup::OnCreated() {
    ScreenFit::ShiftForSegment(*popUp);
}

void BoostPopup::OnFirstFrame() {
    BindAdvertClose(*closeBgButton, *closeButton);
    Bind(*watchAdsButton, "_WatchAdsButton", [this] { OnWatchAds(); });
    Bind(*claimFreeButton, "+ClaimFreeButton", [this] { OnFinishVideoAds(); });
}

void BoostPopup::OnShown() {
    // The free claim shows while the tutorial flag is still false.
    claimFreeButton->Owner().SetActive(!(GameManager::Instance()->dataCreatePlayer.*boost.tutorialPassed));
    // Draws the current state at once; the signal brings a new figure when the next tick comes.
    OnCooldown(boost.secondsLeft());
    (UIManager::Instance()->*boost.onTick).Connect(*this, std::bind_front(&BoostPopup::OnCooldown, this));
}

void BoostPopup::OnHidden() {
    (UIManager::Instance()->*boost.onTick).Disconnect(*this);
    // Undoes OnShowTutorial, which hides this button. OnShown sets the free button afresh but
    // leaves this one alone.
    watchAdsButton->Owner().SetActive(true);
}

void BoostPopup::OnShowTutorial() {
    watchAdsButton->Owner().SetActive(false);
    claimFreeButton->Owner().SetActive(true);
}

void BoostPopup::OnCooldown(int leftTime) {
    // With a maximum of 1200, 300 seconds left fill a quarter of the bar and leave the video on
    // offer; at 1200 the bar is full and the button is off.
    watchAdsButton->interactable = leftTime < boost.maxSeconds;
    sliderImg->fillAmount = static_cast<float>(leftTime) / static_cast<float>(boost.maxSeconds);
    cooldownText->SetText(MinutesAndSeconds(leftTime, " : "));
}

void BoostPopup::OnWatchAds() {
    // Checks that the popup still exists, not that it is still open as WhileOpen would, so a video
    // watched to its end adds its time even if the popup has closed meanwhile.
    ShowVideo(boost.videoLocation, boost.videoButton, [self = Ref(*this)] {
        if (self) self->OnFinishVideoAds();
    });
}

void BoostPopup::OnFinishVideoAds() {
    // Stored before the tick method is called, so that the countdown starts from the new total.
    // Time still running is extended, not replaced.
    boost.storeSeconds(boost.secondsLeft() + boost.secondsAdded);
    if (boost.sound) Quillon::Sound::SoundManager::PlaySound(*boost.sound);
    (UIManager::Instance()->*boost.tick)();
    Hide();
}
