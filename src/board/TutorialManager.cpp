/*
 * Runs the first tutorial and the two step tutorials on a shared overlay panel. The first goes
 * through ShowTutorial and MoveHand, whose demonstration loops until a press makes OnFrame call
 * PassFirstTutorial, which saves the board and starts the waves. The step tutorials start from the
 * wave signal: RunSteps walks through the steps as a coroutine, and WaitForClick lays out the
 * overlay anew in each frame until the button is clicked or gone. Both kinds use PlaceHole, which
 * also places the ring, the caption and the hand. The message must be set before ShowPointingHand,
 * which hides the caption when the text is empty.
 */
#include "board/TutorialManager.hpp"

#include "board/TowerManager.hpp"
#include "board/tutorial/PointingHand.hpp"
#include "board/tutorial/TutorialListener.hpp"
#include "engine/animation/Tweens.hpp"
#include "engine/core/Log.hpp"
#include "engine/device/Input.hpp"
#include "engine/ui/Pointer.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/GameManager.hpp"
#include "services/ads/AdvertisementManager.hpp"

namespace {

constexpr float StepPadding = 10;
// In canvas units. The highlight's inner edge lies this far inside the button, over its outline, so that nothing shows
// between the two at the button's rounded corners.
constexpr float HighlightOverlap = 4;
// This gap, the narrowest width and the demonstration's rise are in the panel's units too, and are
// multiplied by its world scale before use.
constexpr float CaptionGap = 16;
constexpr float NarrowestCaption = 300;
constexpr float HandFlightSeconds = 0.25f;
constexpr float MergeDemoSeconds = 1;
constexpr float MergeDemoRise = 50;

// The live record, not a copy: changes to it count at once but are stored only by Save.
DataCreatePlayer& Record() {
    return GameManager::Instance()->dataCreatePlayer;
}

void Save() {
    GameManager::Instance()->SaveDataCreatePlayer();
}

// A destroyed, stopped or disabled button can no longer be clicked, so waiting for it would never
// end.
bool IsGone(const Ref<Button>& button) {
    return !button || !button->IsRunning() || !button->interactable;
}

// Tests one point, the button's centre, so something that overlaps only its rim does not count as
// a cover.
bool IsCovered(const Button& button) {
    return UiPointer::PressTarget(Vec2(UiRect::Of(button.Owner()).WorldCentre())) != &button.Owner();
}

using Side = CaptionLayout::Side;

} // namespace

// RunSteps calls these listeners without checking them, so a missing one has to be caught here.
// Steps handed straight to ShowTutorialStep do not pass this check and must meet the same rule.
void TutorialManager::Validate() const {
    for (const std::vector<TutorialStep>* steps : {&frenzyFireSteps, &autoMergeSteps}) {
        for (const TutorialStep& step : *steps) {
            for (const Ref<SceneObject>& target : step.onShowTutorial) {
                if (!target || !target->Get<TutorialListener>()) throw ContentError("onShowTutorial needs listeners");
            }
        }
    }
}

// PlaceCaption resizes the caption, so the scene's own values are kept here before the first
// layout.
void TutorialManager::OnCreated() {
    captionSize = caption->Size();
    armDegrees = EulerAngles(arm->Owner().LocalRotation()).z;
}

void TutorialManager::OnFirstFrame() {
    if (SpawnManager* spawner = SpawnManager::Instance()) {
        spawner->onWaveSpawned.Connect(*this, [this](int waveIndex) { OnWaveSpawned(waveIndex); });
    }
}

void TutorialManager::OnFrame() {
    // MoveHand sets the flag, so a press during ShowTutorial alone does not end the tutorial.
    if (canTouchToHide && IsShow() && Input::WasPressed()) PassFirstTutorial();
}

bool TutorialManager::IsShow() const {
    return panel && panel->IsActiveSelf();
}

void TutorialManager::ShowTutorial(SceneObject& target, float padding, const std::string& messageStr, bool moveHand) {
    AdvertisementManager::Instance()->ShowMREC(true);
    message->SetText(messageStr);
    ShowPointingHand();
    // PlaceHole moves the hand to the button, so its old position is read first and restored below
    // as the start of the flight.
    const Vec3 handWas = handDynamic->Owner().Position();
    PlaceHole(target, padding);
    // During the flight the dark pieces stay hidden, and the tween's completion shows them.
    SetMasksActive(!moveHand);
    if (moveHand) {
        handDynamic->Owner().SetPosition(handWas);
        handMove =
            Tweens::Move(handDynamic->Owner(), checkRect->Owner().Position(), HandFlightSeconds).OnComplete([this] {
                SetMasksActive(true);
            });
    } else {
        handDynamic->Owner().SetPosition(checkRect->Owner().Position());
    }
}

void TutorialManager::MoveHand(bool activeOverlay, const std::string& messageStr) {
    canTouchToHide = true;
    handDynamic->Owner().SetActive(false);
    handstatic->Owner().SetActive(true);
    SetMasksActive(activeOverlay);
    caption->Owner().SetActive(false);
    // With the text emptied, a later ShowPointingHand keeps the caption hidden until a new message
    // is set.
    message->SetText({});
    BattleScreens::Current().ShowMessage(messageStr, false);

    const Vec3 from = point1->Owner().Position();
    const Vec3 to = point2->Owner().Position();
    // The path peaks midway, above the higher of the two points: with heights of 100 and 160 and a
    // panel scale of 2, the crest lies at 160 + 50 * 2 = 260.
    const Vec3 crest{(from.x + to.x) / 2, std::max(from.y, to.y) + MergeDemoRise * panel->WorldScale().y, 0};
    handstatic->Owner().SetPosition(from);
    handMove.Kill();
    // On completion the method calls itself with the same arguments, which makes the loop.
    // Unscaled time keeps it running whatever the game's time scale.
    handMove = Tweens::FollowPath(handstatic->Owner(), {crest, to}, MergeDemoSeconds)
                   .SetEase(Ease::Linear)
                   .SetUnscaled()
                   .OnComplete([this, activeOverlay, messageStr] { MoveHand(activeOverlay, messageStr); });
}

// Killing the tween is what ends MoveHand's loop, as its next round would start from the tween's
// completion.
void TutorialManager::HideTutorial() {
    handMove.Kill();
    panel->SetActive(false);
}

void TutorialManager::PassFirstTutorial() {
    canTouchToHide = false;
    LogInfo("Hide tut");
    HideTutorial();
    BattleScreens::Current().HideMessage();

    // The board is recorded and saved before the game starts, so the stored slots are those the
    // player had at the end of the tutorial.
    Record().isPassTutorial = true;
    Record().slots = TowerManager::Occupancy();
    Save();

    GameControl::StartGame();
    Ref(SpawnManager::Instance())->ReadyToSpawn();
    SpawnManager::Spawn();
}

// Wave 4 picks the frenzy steps and wave 5 the auto merge steps. The matching flag is set only
// after the last step, so a tutorial cut short can show again.
void TutorialManager::OnWaveSpawned(int waveIndex) {
    if (waveIndex != IndexActiveFrenzy && waveIndex != IndexActiveAutoMerge) return;
    const bool frenzy = waveIndex == IndexActiveFrenzy;
    const auto passed = frenzy ? &DataCreatePlayer::isPassTutorialFrenzy : &DataCreatePlayer::isPassTutorialAutoMerge;
    if (Record().*passed) return;
    ShowTutorialStep(frenzy ? frenzyFireSteps : autoMergeSteps, [passed] {
        Record().*passed = true;
        Save();
    });
}

void TutorialManager::ShowTutorialStep(std::vector<TutorialStep> steps, std::function<void()> onDone) {
    StartRoutine(RunSteps(std::move(steps), std::move(onDone)));
}

void TutorialManager::ResetTutorialFrenzy() {
    Record().isPassTutorialFrenzy = false;
    Record().isPassTutorialAutoMerge = false;
    Save();
}

// The steps and the callback are taken by value because the coroutine outlives the call that
// started it.
Routine TutorialManager::RunSteps(std::vector<TutorialStep> steps, std::function<void()> onDone) {
    isShowing = true;
    // The advert would lie over a popup that is still open, such as the rating prompt.
    co_await Until([] { return BattleScreens::Current().CurrentState() == GameState::Play; });
    AdvertisementManager::Instance()->ShowMREC(true);
    for (const TutorialStep& step : steps) {
        co_await Seconds(step.delay);
        // Checked after the delay, since the button may go away in the meantime. Such a step is
        // skipped whole, without its message or its listeners.
        if (step.button && IsGone(step.button)) continue;
        message->SetText(step.message);
        for (const Ref<SceneObject>& target : step.onShowTutorial) target->Get<TutorialListener>()->OnShowTutorial();
        if (step.button) co_await WaitForClick(step.button, step.inSight);
    }
    isShowing = false;
    AdvertisementManager::Instance()->HideMREC();
    if (onDone) onDone();
}

// The hole follows the button, which may still be sliding in. While something covers the button the overlay stays
// away, so that the player can deal with that first.
Routine TutorialManager::WaitForClick(Ref<Button> button, std::vector<Ref<SceneObject>> inSight) {
    // All steps share this flag, so a click from the step before must be cleared.
    isButtonClicked = false;
    button->onClick.Connect(*this, [this] { isButtonClicked = true; });
    while (!isButtonClicked && !IsGone(button)) {
        ShowPointingHand();
        SetMasksActive(true);
        PlaceHole(button->Owner(), StepPadding, inSight);
        // The panel is shown again at the top of each round before this test, so the overlay
        // returns by itself once the cover is gone.
        if (IsCovered(*button)) panel->SetActive(false);
        co_await NextFrame();
    }
    // The button may have been destroyed during the wait. If it lives on, its later clicks must no
    // longer set the flag.
    if (button) button->onClick.Disconnect(*this);
    panel->SetActive(false);
}

void TutorialManager::ShowPointingHand() {
    panel->SetActive(true);
    handDynamic->Owner().SetActive(true);
    handstatic->Owner().SetActive(false);
    caption->Owner().SetActive(!message->Text().empty());
}

// Each mask piece hangs from one edge of the padded hole; its pivot and size carry it to the edge of the screen.
void TutorialManager::PlaceHole(SceneObject& target, float padding, const std::vector<Ref<SceneObject>>& inSight) {
    const UiRect& rect = UiRect::Of(target);
    // Converts the target's size into the panel's units: 200 wide at a world scale of 1.5 under a
    // panel scale of 3 becomes 100. With a padding of 10 the hole then reaches 60 to each side of
    // its centre.
    checkRect->SetSize(rect.Size() * Vec2(target.WorldScale()) / Vec2(panel->WorldScale()));
    checkRect->Owner().SetPosition(rect.WorldCentre());

    // Read back after the world position is set, which yields the centre in the anchored
    // coordinates that the mask pieces use.
    const Vec2 centre = checkRect->AnchoredPosition();
    const Vec2 reach = checkRect->Size() / 2.f + padding;
    top->SetAnchoredPosition(centre + Vec2(0, reach.y));
    bottom->SetAnchoredPosition(centre - Vec2(0, reach.y));
    left->SetAnchoredPosition(centre - Vec2(reach.x, 0));
    right->SetAnchoredPosition(centre + Vec2(reach.x, 0));
    left->SetHeight(2 * reach.y);
    right->SetHeight(2 * reach.y);

    PlaceHighlight(CaptionLayout::OnScreen(*checkRect));
    PlaceCaption(target, inSight);
}

// The ring stays whole on the screen: by a screen's edge it lies further over the button.
void TutorialManager::PlaceHighlight(const Rect& button) {
    const float scale = panel->WorldScale().x;
    const Rect screen = CaptionLayout::OnScreen(UiRect::Of(*panel));
    const float width = highlightWidth * scale;
    // At a scale of 2, a ring 10 wide takes 20 on the screen. For a button whose left edge is at
    // 5, the inner edge would be at 13 but is moved to 20, so the ring's outer edge lies at 0.
    const Rect inner{glm::max(button.min + HighlightOverlap * scale, screen.min + width),
                     glm::min(button.max - HighlightOverlap * scale, screen.max - width)};
    highlight->Owner().SetPosition({inner.Centre(), 0});
    highlight->SetSize(inner.Size() / scale + 2 * highlightWidth);
}

void TutorialManager::PlaceCaption(SceneObject& target, const std::vector<Ref<SceneObject>>& inSight) {
    const float scale = panel->WorldScale().x;
    const Rect screen = CaptionLayout::OnScreen(UiRect::Of(*panel));
    // The layout works in screen units, so lengths are multiplied by the scale here and the box's
    // size is divided by it at the end.
    CaptionLayout::Room room{.screen = screen,
                             .button = CaptionLayout::OnScreen(UiRect::Of(target)),
                             .inSight = {},
                             .boxSize = captionSize * scale,
                             .narrowest = NarrowestCaption * scale,
                             .gap = CaptionGap * scale,
                             .lowest = screen.Centre().y + lowestCaptionY * scale};
    for (const Ref<SceneObject>& part : inSight) {
        if (part && part->IsActive()) room.inSight.push_back(CaptionLayout::SeenPartOf(*part));
    }
    handDynamic->Owner().SetPosition({room.button.Centre(), 0});
    const PointingHand hand(*arm, *palm, armDegrees, scale);
    // If no side has room, the caption goes to the top of the screen and the hand points from
    // above.
    const CaptionLayout::Place place = CaptionLayout::Find(room, [&](Side side) {
                                           return hand.ReachFrom(side, room.button);
                                       }).value_or(CaptionLayout::Place{Side::Above, CaptionLayout::AtTop(room)});
    hand.PointFrom(place.hand, room.button);
    caption->Owner().SetPosition({place.box.Centre(), 0});
    caption->SetSize(place.box.Size() / scale);
}

// The ring is not among these pieces, so it stays visible while they are hidden.
void TutorialManager::SetMasksActive(bool active) {
    for (const Ref<UiRect>& piece : {top, bottom, left, right, checkRect}) piece->Owner().SetActive(active);
}
