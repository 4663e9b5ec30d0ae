#pragma once

#include "engine/render/Drawable.hpp"
#include "engine/ui/UiElement.hpp"

enum class CanvasSpace { Overlay, World };
ENUM_NAMES(CanvasSpace, Overlay, World)

// The root of a tree of interface objects. An overlay canvas covers the screen, and its world space is screen
// pixels. A world canvas stands in the scene, is seen through the cameras and never takes the pointer.
// A canvas inside another keeps its rectangle and only brings its own sorting order.
class Canvas final : public Drawable {
public:
    bool IsOverlay() const override { return space == CanvasSpace::Overlay; }
    // A system canvas is above all others, and alone takes the pointer while an overlay pauses the application.
    bool IsSystem() const { return system; }
    void MakeSystem();
    // Brings an outermost overlay canvas to the screen's size.
    void FitToScreen();
    // For the frame loop: refits the canvases after the screen has changed its size.
    static void FollowScreen();

    // The topmost of its objects that stops the pointer at a screen point, or null.
    SceneObject* HitTest(Vec2 screenPoint) const;

    // The running ones, in the order they were enabled.
    static LiveList<Canvas>& Overlays();

    void OnEnabled() override;
    void OnDisabled() override;
    void Draw(DrawList& list, const Viewpoint& view) override;

private:
    CanvasSpace space = CanvasSpace::Overlay;
    bool system = false;

    LiveLink link;
    Vec2 fittedScreen;

    FIELDS(Canvas, Drawable, space, system)
};

// How a scaler weighs the reference width against the reference height.
enum class MatchBy {
    // The `match` number.
    Number,
    // The width on a screen at least as tall for its width as the reference size, the height on a shorter one, where
    // the width would push the canvas out at the top and bottom. Both shapes are rounded as `Screen::RoundedAspect`
    // rounds them, so a screen a pixel or two short of the reference shape keeps the width.
    Aspect,
};
ENUM_NAMES(MatchBy, Number, Aspect)

// Scales the overlay canvas on its object so that it keeps a reference size. Without one, a unit is a pixel.
class CanvasScaler final : public Component {
public:
    // 0 keeps the reference width, 1 the reference height; by the aspect, it follows the screen.
    float Match() const;
    // From now on by that number.
    void SetMatch(float value);
    void MatchByAspect();
    float ScaleFactor() const;

    void Validate() const override;

private:
    void Refit();

    Vec2 referenceSize{1080, 1920};
    MatchBy matchBy = MatchBy::Number;
    float match = 0;

    FIELDS(CanvasScaler, Component, referenceSize, matchBy, match)
};

// Fades or switches off everything on and below its object.
class CanvasGroup final : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;

    void Adjust(UiScope& scope) const override;

    FIELDS(CanvasGroup, Component, alpha, interactable, blocksPointer)
};
