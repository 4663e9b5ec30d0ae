#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Tween.hpp"
#include "foundation/singletons/SingletonMono.hpp"

class Button;
class Label;
class UiRect;

// The three tutorials, on one overlay that darkens the screen but for a hole over the control to press.
class TutorialManager : public SingletonMono<TutorialManager> {
public:
    // The waves that the two step tutorials come before.
    static constexpr int IndexActiveFrenzy = 4;
    static constexpr int IndexActiveAutoMerge = 5;

    struct TutorialStep {
        // Game seconds before the step shows.
        float delay = 0;
        // The step waits for a click on it; without one it passes at once.
        Ref<Button> button;
        std::string message;
        // Objects with a `TutorialListener`.
        std::vector<Ref<SceneObject>> onShowTutorial;

        RECORD_FIELDS(TutorialStep, delay, button, message, onShowTutorial)
    };

    // The first tutorial: the hole over `target`, then the looping merge demonstration, which any press ends.
    void ShowTutorial(SceneObject& target, float padding, const std::string& messageStr, bool moveHand);
    void MoveHand(bool activeOverlay, const std::string& messageStr);
    void HideTutorial();
    // The overlay is on screen.
    bool IsShow() const;

    // A step tutorial is running: the wave waits and units cannot be dragged.
    bool IsShowing() const { return isShowing; }
    void OnWaveSpawned(int waveIndex);
    void ShowTutorialStep(std::vector<TutorialStep> steps, std::function<void()> onDone);
    // Lets both step tutorials run again.
    void ResetTutorialFrenzy();

    void Validate() const override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine RunSteps(std::vector<TutorialStep> steps, std::function<void()> onDone);
    Routine WaitForClick(Ref<Button> button);
    void ShowPointingHand();
    void PlaceHole(SceneObject& target, float padding);
    void SetMasksActive(bool active);
    void PassFirstTutorial();

    Ref<UiRect> top;
    Ref<UiRect> bottom;
    Ref<UiRect> left;
    Ref<UiRect> right;
    Ref<UiRect> checkRect;
    Ref<UiRect> handDynamic;
    Ref<UiRect> handstatic;
    Ref<SceneObject> panel;
    Ref<Label> message;
    // The box around the text. It stands on the hole, or higher where it would hide the board.
    Ref<UiRect> caption;
    float lowestCaptionY = 0;
    Ref<UiRect> point1;
    Ref<UiRect> point2;
    std::vector<TutorialStep> frenzyFireSteps;
    std::vector<TutorialStep> autoMergeSteps;

    Tween handMove;
    bool canTouchToHide = false;
    bool isShowing = false;
    bool isButtonClicked = false;

    FIELDS(TutorialManager, Component, top, bottom, left, right, checkRect, handDynamic, handstatic, panel, message,
           caption, lowestCaptionY, point1, point2, frenzyFireSteps, autoMergeSteps)
};
