#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

enum class PointerButton { Primary, Secondary };
enum class Key { Left, Right, Up, Down, A, D, W, S, R, Backspace, Enter, Escape };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta; // since the last frame
};

// This frame's input. Positions are screen pixels from the bottom left. The first finger also acts as the pointer
// and its primary button. A button changes at most once a frame, so even the quickest tap has a frame of each.
namespace Input {
Vec2 PointerPosition();
bool WasPressed(PointerButton button = PointerButton::Primary);
bool IsHeld(PointerButton button = PointerButton::Primary);
bool WasReleased(PointerButton button = PointerButton::Primary);
// A held press was cut short by a pause or a loss of focus. It is no longer held and no release follows.
bool WasCancelled();

const std::vector<Touch>& Touches();

bool WasPressed(Key key);
bool IsHeld(Key key);
// UTF-8.
const std::string& TypedText();
// "Horizontal" and "Vertical" (arrows and WASD: -1, 0 or 1) and "Mouse ScrollWheel" (0.1 a notch).
float Axis(std::string_view name);
} // namespace Input

// What a host reports, in the order it happened; it shows in `Input` from the next frame on.
namespace InputFeed {
void MovePointer(Vec2 position);
void SetButton(PointerButton button, bool down);
// A finger lands or moves.
void MoveFinger(int fingerId, Vec2 position);
void LiftFinger(int fingerId);
void Scroll(float notches);
void SetKey(Key key, bool down);
void Type(std::string_view text);
void CancelPress();

// For the frame loop.
void BeginFrame();
} // namespace InputFeed
