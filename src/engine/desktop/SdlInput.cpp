/*
 * Translates SDL events into `InputFeed` calls. `FeedInput` picks a handler by the event's type,
 * and pointer and finger positions go through the letterbox first, so they arrive in the picture's
 * pixels. Nothing is remembered between events.
 */
#include "engine/desktop/SdlInput.hpp"

#include <utility>

#include <SDL_events.h>

#include "engine/desktop/Letterbox.hpp"
#include "engine/device/Input.hpp"

namespace {

// Matched by keycode, so a letter follows the player's keyboard layout and not the key's place on
// the board.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
    {SDLK_w, Key::W},
    {SDLK_s, Key::S},
    {SDLK_r, Key::R},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_ESCAPE, Key::Escape},
};

void FeedButton(const SDL_MouseButtonEvent& event, const Letterbox& letterbox) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    // The pointer moves first, so that the press or release happens where the event says, even
    // when no motion came before it.
    InputFeed::MovePointer(letterbox.ToPicture({event.x, event.y}));
    InputFeed::SetButton(event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary,
                         event.state == SDL_PRESSED);
}

void FeedFinger(const SDL_TouchFingerEvent& event, const Letterbox& letterbox) {
    // A touchpad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const auto finger = static_cast<int>(event.fingerId);
    // SDL gives a finger's place as a fraction of the window, so it is turned into points first:
    // 0.5 across a window 400 points wide is 200.
    InputFeed::MoveFinger(finger, letterbox.ToPicture(Vec2(event.x, event.y) * Vec2(letterbox.windowPoints)));
    // A lift carries a position too, which is why the finger has been moved there before it goes.
    if (event.type == SDL_FINGERUP) InputFeed::LiftFinger(finger);
}

void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : Keys) {
        if (code == event.keysym.sym) InputFeed::SetKey(key, event.state == SDL_PRESSED);
    }
}

} // namespace

void FeedInput(const SDL_Event& event, const Letterbox& letterbox) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputFeed::MovePointer(letterbox.ToPicture({event.motion.x, event.motion.y}));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, letterbox);
        case SDL_MOUSEWHEEL: return InputFeed::Scroll(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return FeedFinger(event.tfinger, letterbox);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
        default: return;
    }
}
