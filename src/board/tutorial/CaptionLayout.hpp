#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"

class SceneObject;
class UiRect;

// Where a tutorial's caption box and its pointing hand go round the button that the hole shows: beside the button,
// on the screen, and clear of everything that the player must still see. Rectangles are screen pixels.
class CaptionLayout {
public:
    // The side of the button that the hand comes from.
    enum class Side { Above, Below, Left, Right };

    struct Room {
        Rect screen;
        Rect button;
        std::vector<Rect> inSight;
        // The box's own size, and the least width that it may be narrowed to beside the button.
        Vec2 boxSize;
        float narrowest = 0;
        // Between the box and anything else, and from the screen's edges.
        float gap = 0;
        // A box above the button keeps its bottom at least this high.
        float lowest = -Infinity;
    };

    struct Place {
        Side hand;
        Rect box;
    };

    // `handAt` answers where the hand reaches when it comes from a side. Empty if no side has room.
    static std::optional<Place> Find(const Room& room, const std::function<Rect(Side)>& handAt);
    // Where the box goes when no side has room: at the top of the screen, above all that it would cover.
    static Rect AtTop(const Room& room);

    // The bounds on the screen of a rectangle of an overlay canvas, however it is turned.
    static Rect OnScreen(const UiRect& rect);
    // What of an object must stay in sight: a label's text where it is drawn, else its rectangle.
    static Rect SeenPartOf(SceneObject& object);
    // All that a rectangle covers on its way `by` either way from where it is.
    static Rect Swept(const Rect& rect, Vec2 by);

private:
    static std::optional<Rect> BoxOver(const Room& room, const Rect& hand, bool above);
    // Beside the button, where the room is narrow, the box lies on the side away from the hand.
    static std::optional<Rect> BoxBeside(const Room& room, Side hand);
};
