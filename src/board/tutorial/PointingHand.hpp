#pragma once

#include "board/tutorial/CaptionLayout.hpp"

class UiRect;

// The tutorial's pointing hand, which comes at the button from one of its sides: an arm whose origin is the fingertip,
// with the hand's picture on it, on an overlay canvas of that scale. Rectangles are screen pixels.
class PointingHand {
public:
    // `upright` is the arm's turn, in degrees, for a hand that comes from above.
    PointingHand(UiRect& arm, const UiRect& palm, float upright, float scale);

    // Where the hand's picture would reach through a whole poke, if the hand came from that side of the button.
    Rect ReachFrom(CaptionLayout::Side side, const Rect& button) const;
    // Turns the arm so that the hand comes from that side of the button.
    void PointFrom(CaptionLayout::Side side, const Rect& button) const;

private:
    struct Pose {
        Vec2 anchoredPosition;
        float degrees = 0;
    };

    Pose PoseFrom(CaptionLayout::Side side, const Rect& button) const;

    UiRect& arm;
    const UiRect& palm;
    float upright;
    float scale;
};
