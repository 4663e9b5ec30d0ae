#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Tween.hpp"
#include "engine/core/Math.hpp"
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
        // What the caption and the hand leave in sight besides the button, on which the hand may rest: a label's text,
        // or the object's rectangle.
        std::vector<Ref<SceneObject>> inSight;

        RECORD_FIELDS(TutorialStep, delay, button, message, onShowTutorial, inSight)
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
    Routine WaitForClick(Ref<Button> button, std::vector<Ref<SceneObject>> inSight);
    void ShowPointingHand();
    void PlaceHole(SceneObject& target, float padding, const std::vector<Ref<SceneObject>>& inSight = {});
    void PlaceHighlight(const Rect& button);
    void PlaceCaption(SceneObject& target, const std::vector<Ref<SceneObject>>& inSight);
    void SetMasksActive(bool active);
    void PassFirstTutorial();

    Ref<UiRect> top;
    Ref<UiRect> bottom;
    Ref<UiRect> left;
    Ref<UiRect> right;
    Ref<UiRect> checkRect;
    // The ring round the hole, and how far it reaches out from its inner edge.
    Ref<UiRect> highlight;
    float highlightWidth = 0;
    Ref<UiRect> handDynamic;
    // The pointing hand's arm, whose origin is the fingertip, and the hand's picture on it.
    Ref<UiRect> arm;
    Ref<UiRect> palm;
    Ref<UiRect> handstatic;
    Ref<SceneObject> panel;
    Ref<Label> message;
    // The box around the text, at its scene size where there is room. Above the hole its bottom stays at least this
    // high, measured from the middle of the screen, so that it hides no more of the board than the hand does.
    Ref<UiRect> caption;
    float lowestCaptionY = 0;
    Ref<UiRect> point1;
    Ref<UiRect> point2;
    std::vector<TutorialStep> frenzyFireSteps;
    std::vector<TutorialStep> autoMergeSteps;

    Tween handMove;
    Vec2 captionSize;
    float armDegrees = 0; // the scene's turn of the arm, for a hand that comes from above
    bool canTouchToHide = false;
    bool isShowing = false;
    bool isButtonClicked = false;

    FIELDS(TutorialManager, Component, top, bottom, left, right, checkRect, highlight, highlightWidth, handDynamic, arm,
           palm, handstatic, panel, message, caption, lowestCaptionY, point1, point2, frenzyFireSteps, autoMergeSteps)
};
