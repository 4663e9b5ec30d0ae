/*
 * Keeps the battle HUD in step with the stored progress and the running wave. Enabling it reads
 * the stored values at the end of the frame; after that, signals for gold, the two boost timers
 * and creep deaths update the matching labels and the wave strip. The start button and the bottom
 * bar take turns on screen, and the trash area borrows the place of whichever button is showing,
 * so a switch of bars has to go through ChangeBars. UpdateWave has to run before the deaths of its
 * creeps are counted, since it sets the total that SetCurrentFill divides by.
 */
#include "shell/hud/GameUI.hpp"

#include <utility>

#include "board/TowerManager.hpp"
#include "engine/animation/Tweens.hpp"
#include "engine/core/Errors.hpp"
#include "engine/physics/ScreenCollider.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/events/EventDispatcher.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "foundation/utilities/Extension.hpp"
#include "level_flow/BattlePrices.hpp"
#include "level_flow/GameControl.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/ads/AdvertisementManager.hpp"
#include "shell/hud/TrashedUnit.hpp"
#include "shell/screens/ScreenFit.hpp"
#include "shell/screens/UIManager.hpp"
#include "shell/widgets/Figures.hpp"

using namespace PlayerDataPrefabs;

namespace {

// A notice grows, stays and fades for this many seconds each.
constexpr float NoticeBeat = 0.25f;

// Box and text fade together, and the box then shrinks to nothing so that the next notice can grow
// again. The callback holds the box by reference, so the box has to outlive the tween.
void FadeOutNotice(Image& box, Graphic& text) {
    Tweens::Fade(text, 0, NoticeBeat).SetDelay(NoticeBeat);
    Tweens::Fade(box, 0, NoticeBeat).SetDelay(NoticeBeat).OnComplete([&box] { box.Owner().SetLocalScale(0); });
}

// Gives the area the place and size on the screen of a rectangle that may hang anywhere.
void TakePlaceOf(ScreenCollider& area, const UiRect& place) {
    UiRect& rect = UiRect::Of(area.Owner());
    const auto corners = place.WorldCorners();
    // Corners 0 and 2 lie opposite each other, so their difference is the size in world units.
    // Dividing by the area's own world scale makes it local: 200 units at a scale of 0.5 need a
    // local size of 400.
    rect.SetSize(Vec2(corners[2] - corners[0]) / Vec2(rect.Owner().WorldScale()));
    // The size has to be set first, because resizing can move the centre. Shifting by the distance
    // between the centres works wherever the pivot lies.
    rect.Owner().SetPosition(rect.Owner().Position() + place.WorldCentre() - rect.WorldCentre());
    area.centre = rect.Bounds().Centre();
    area.size = rect.Size();
}

} // namespace

void GameUI::OnCreated() {
    OnGoldSet().Connect(*this, std::bind_front(&GameUI::UpdateCoin, this));
}

void GameUI::OnEnabled() {
    StartRoutine(InitAtEndOfFrame());
}

void GameUI::OnFirstFrame() {
    PlaceBars();
    towerIcons = StoreIcons();
    BindButtons();
    TowerManager::RestoreSavedUnits();
    ResetUI();

    UIManager& manager = *UIManager::Instance();
    manager.onDoubleCooldownCallback.Connect(*this, std::bind_front(&GameUI::UpdateFrenzyTime, this));
    manager.onAutoMergeCooldownCallback.Connect(*this, std::bind_front(&GameUI::UpdateAutoMergeTime, this));
    // Shows the stored times at once; the callbacks connected above only bring later changes.
    UpdateFrenzyTime(LEFT_TIME_DOUBLE_DAMAGE());
    UpdateAutoMergeTime(LEFT_TIME_AUTO_MERGE());
    // The callback captures this, so its handle is kept for OnDestroyed to remove; otherwise a
    // later creep death would reach a destroyed HUD.
    creepDies = Utils::Events::EventDispatcher::Register(EventId::CreepDies, [this](const auto&) { SetCurrentFill(); });
}

void GameUI::OnDestroyed() {
    if (creepDies != Connection::None) Utils::Events::EventDispatcher::RemoveCallback(EventId::CreepDies, creepDies);
}

void GameUI::Validate() const {
    // SetCurrentFill uses index 2 of the strip without a check, which is why three bubbles are the
    // minimum.
    if (std::ssize(waveBubbles) <= CurrentBubble) throw ContentError("the wave strip needs at least three bubbles");
}

void GameUI::PlaceBars() {
    ScreenFit::PlaceAt(*bottomBar, ScreenFit::BottomBarY());
    ScreenFit::PlaceAt(*topBar, ScreenFit::TopBarY());
    ScreenFit::ShiftForSegment(*bottomBar);
    ScreenFit::ShiftForSegment(*topBar);
    ScreenFit::ShiftForSegment(startButton->Owner());
    ScreenFit::HangFromBanner(*topDock);
    StartRoutine(KeepDockAboveBanner());
}

// Moves the dock and the start button clear of the banner at once, and again when the plain banner
// comes into use.
Routine GameUI::KeepDockAboveBanner() {
    const auto moveClear = [this] {
        ScreenFit::KeepAboveBanner(*bottomDock);
        ScreenFit::KeepAboveBanner(UiRect::Of(startButton->Owner()));
    };
    moveClear();
    co_await Until([] { return AdvertisementManager::Instance()->UsesPlainBanner(); });
    moveClear();
}

Routine GameUI::InitAtEndOfFrame() {
    co_await EndOfFrame();
    InitUI();
}

SceneObject& GameUI::ButtonOnScreen() const {
    return (bottomBar->IsActiveSelf() ? buyGoldTowerButton : startButton)->Owner();
}

void GameUI::ShowTrash(ScreenCollider& area) {
    // The hidden button also marks the area as out, so repeated calls during one drag change
    // nothing.
    if (hiddenForTrash) return;
    SceneObject& button = ButtonOnScreen();
    TakePlaceOf(area, UiRect::Of(button));
    button.SetActive(false);
    hiddenForTrash = button;
    trashArea = area;
}

void GameUI::HideTrash() {
    trashedUnit->LetGo();
    GiveBackButton();
}

void GameUI::GiveBackButton() {
    // The reference is emptied as it is read, so a second call finds no button to show.
    if (SceneObject* button = std::exchange(hiddenForTrash, nullptr).Get()) button->SetActive(true);
    trashArea = nullptr;
}

// A unit held over the bin stays in hand, its picture in sight: on its next frame the drag sees for itself whether the
// finger is still over the bin where it now stands.
void GameUI::ChangeBars(const std::function<void()>& change) {
    // Copied first, because GiveBackButton clears trashArea. The button has to be back before the
    // change, so that ShowTrash can then pick and hide the one that belongs to the new bars.
    const Ref<ScreenCollider> area = hiddenForTrash ? trashArea : Ref<ScreenCollider>();
    GiveBackButton();
    change();
    if (area) ShowTrash(*area);
}

void GameUI::HoldOverTrash(int level, std::optional<Vec2> screenPoint) {
    // A level without an icon is treated like a missing point: the picture goes.
    if (screenPoint && level >= 0 && level < std::ssize(towerIcons)) {
        trashedUnit->Hold(towerIcons[level], *screenPoint);
    } else {
        trashedUnit->LetGo();
    }
}

void GameUI::ShowTrashed(int level, Vec2 screenPoint) {
    if (level >= 0 && level < std::ssize(towerIcons)) trashedUnit->Play(towerIcons[level], screenPoint);
}

void GameUI::InitUI() {
    CheckStageToActiveButtons();
    UpdateCoin(CURRENT_GOLD());
    UpdateNewCost(GameUtils::GetBuyTowerCost(HIGHEST_TOWER_LEVEL()));
    NewWorldNotice();
    Extension::Hide(*cheatBtn);
}

void GameUI::ResetUI() {
    ChangeBars([this] {
        Extension::Show(*startButton);
        Extension::Hide(*bottomBar);
    });
    Extension::Hide(*cheatBtn);
}

std::array<GameUI::Gate, 3> GameUI::Gates() const {
    return {
        {{*storeButton, *storeLocked, 3}, {*frenzyButton, *frenzyLocked, 5}, {*autoMergeButton, *autoMergeLocked, 6}}};
}

// At stage 5, for example, the store and frenzy buttons are open while auto merge, which needs 6,
// still shows its locked twin.
void GameUI::CheckStageToActiveButtons() {
    for (const Gate& gate : Gates()) {
        const bool reached = CURRENT_STAGE() >= gate.stage;
        gate.open.Owner().SetActive(reached);
        gate.locked.Owner().SetActive(!reached);
    }
}

int GameUI::OfferedLevel() {
    // With a gap of 4, a highest level of 6 offers level 2, and a highest level of 3 offers 0
    // instead of -1.
    return std::max(HIGHEST_TOWER_LEVEL() - GameControl::buyUnitLevelGap, 0);
}

void GameUI::UpdateCoin(std::int64_t value) {
    coinText->SetText(GoldText(value));
}

void GameUI::UpdateNewCost(std::int64_t value) {
    buyTowerCostText->SetText(GoldText(value));
    // The icon list is filled in OnFirstFrame; while it is too short for the offered level, the
    // old picture stays.
    if (OfferedLevel() < std::ssize(towerIcons)) towerIcon->sprite = towerIcons[OfferedLevel()];
}

void GameUI::UpdateFrenzyTime(int timeLeft) {
    frenzyDisplayText->SetText(timeLeft > 0 ? MinutesAndSeconds(timeLeft) : "ANGRY");
}

void GameUI::UpdateAutoMergeTime(int timeLeft) {
    autoMergeDisplayText->SetText(timeLeft > 0 ? MinutesAndSeconds(timeLeft) : "AUTO\nMERGE");
}

void GameUI::UpdateWave(int wave, int totalCreepsNum) {
    totalCreepsInWave = totalCreepsNum;
    numOfDeadCreep = 0;
    // The third bubble stands for the current stage. For wave 0 the count starts at -1, so the
    // first two bubbles get numbers below 1 and are passed false, and the third gets stage 1.
    int stage = wave + 1 - CurrentBubble;
    for (WaveProgressBubble& bubble : waveBubbles) {
        bubble.SetNum(stage, stage >= 1 && stage <= GameUtils::MAX_LEVEL);
        ++stage;
    }
}

void GameUI::SetCurrentFill() {
    ++numOfDeadCreep;
    // With 3 of 12 creeps dead the bubble is a quarter full.
    waveBubbles[CurrentBubble].SetFill(static_cast<float>(numOfDeadCreep) / static_cast<float>(totalCreepsInWave));
}

void GameUI::BossNotice() {
    if (!IsBossStage(CURRENT_STAGE())) return;
    Quillon::Sound::SoundManager::PlaySound(SoundName::BossNotice);
    Quillon::Sound::SoundManager::PlaySound(SoundName::BossMusic);

    // An earlier notice faded both to an alpha of 0, so their colour has to be restored before the
    // box grows again.
    bossCommingBox->color = bossCommingText->color = Color{};
    Tweens::Scale(bossCommingBox->Owner(), 1, NoticeBeat).OnComplete([this] {
        FadeOutNotice(*bossCommingBox, *bossCommingText);
    });
}

void GameUI::NewWorldNotice() {
    if (GameControl::instance) GameControl::instance->ActiveMap();
}

void GameUI::FadeOutNewWorldBox() {
    FadeOutNotice(*newWorldBox, *newWorldText);
}
