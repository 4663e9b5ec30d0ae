/*
 * Turns queued host events into one frame's input. The `InputFeed` functions add closures to a
 * queue, and `BeginFrame` replays them in order on the shared `state`, which the `Input` functions
 * read. An event that answers false stays at the front, holding back those behind it until the
 * next `BeginFrame`. That is how a press and a release reported together are spread over two
 * frames.
 */
#include "engine/device/Input.hpp"

#include <bitset>
#include <deque>
#include <functional>

#include "engine/core/ProcessWide.hpp"

namespace {

constexpr float ScrollPerNotch = 0.1f;

// Buttons or keys: which are down, and which changed this frame.
struct Switches {
    std::bitset<16> held;
    std::bitset<16> changed;

    bool IsHeld(auto which) const { return held[static_cast<std::size_t>(which)]; }
    bool Changed(auto which) const { return changed[static_cast<std::size_t>(which)]; }

    // False when the switch has changed already in this frame.
    bool Set(auto which, bool down) {
        // Repeating the present state counts as done, even in a frame with a change, so a second
        // press of a held key never blocks the queue.
        if (IsHeld(which) == down) return true;
        if (Changed(which)) return false;
        held[static_cast<std::size_t>(which)] = down;
        changed[static_cast<std::size_t>(which)] = true;
        return true;
    }
};

struct InputState {
    // An event answers false when it has to wait for the next frame; so do all those after it.
    std::deque<std::function<bool()>> events;
    Vec2 pointer;
    Switches buttons;
    Switches keys;
    std::vector<Touch> touches;
    // Empty when no finger drives the pointer, which after `CancelPress` can be so while fingers
    // are still down.
    std::optional<int> pointerFinger;
    std::string typed;
    float scroll = 0;
    bool cancelled = false;
};

InputState& state = ProcessWide<InputState>();

// The pointer stays where a button changed for the rest of that frame.
bool PlacePointer(Vec2 position) {
    // A move to the same position passes, which lets a retried event place the pointer again.
    if (state.buttons.changed.any() && position != state.pointer) return false;
    state.pointer = position;
    return true;
}

bool SetPointerButton(PointerButton button, bool down) {
    // A press waits out the frame of a cancel, so `WasCancelled` and a new press never show
    // together. A release need not wait: the cancel has cleared the button, so `Set` has nothing
    // to change.
    return !(down && state.cancelled) && state.buttons.Set(button, down);
}

float KeyAxis(Key less, Key alsoLess, Key more, Key alsoMore) {
    // The bools subtract as integers: Left with D gives 1 - 1 = 0, while Left with A still gives
    // -1.
    return static_cast<float>((Input::IsHeld(more) || Input::IsHeld(alsoMore)) -
                              (Input::IsHeld(less) || Input::IsHeld(alsoLess)));
}

} // namespace

Vec2 Input::PointerPosition() {
    return state.pointer;
}

bool Input::WasPressed(PointerButton button) {
    return state.buttons.Changed(button) && IsHeld(button);
}

bool Input::IsHeld(PointerButton button) {
    return state.buttons.IsHeld(button);
}

bool Input::WasReleased(PointerButton button) {
    return state.buttons.Changed(button) && !IsHeld(button);
}

bool Input::WasCancelled() {
    return state.cancelled;
}

const std::vector<Touch>& Input::Touches() {
    return state.touches;
}

bool Input::WasPressed(Key key) {
    return state.keys.Changed(key) && IsHeld(key);
}

bool Input::IsHeld(Key key) {
    return state.keys.IsHeld(key);
}

const std::string& Input::TypedText() {
    return state.typed;
}

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return KeyAxis(Key::Left, Key::A, Key::Right, Key::D);
    if (name == "Vertical") return KeyAxis(Key::Down, Key::S, Key::Up, Key::W);
    return name == "Mouse ScrollWheel" ? state.scroll : 0;
}

void InputFeed::MovePointer(Vec2 position) {
    state.events.emplace_back([=] { return PlacePointer(position); });
}

void InputFeed::SetButton(PointerButton button, bool down) {
    state.events.emplace_back([=] { return SetPointerButton(button, down); });
}

void InputFeed::MoveFinger(int fingerId, Vec2 position) {
    state.events.emplace_back([=] {
        const auto touch = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
        if (touch != state.touches.end()) {
            // Refusing before the touch is altered keeps finger and pointer in step, and the retry
            // adds the movement once.
            if (state.pointerFinger == fingerId && !PlacePointer(position)) return false;
            // Adds up over a frame's moves and needs the old position: x going 10, 13, 18 gives 3
            // + 5 = 8.
            touch->delta += position - touch->position;
            touch->position = position;
            return true;
        }
        // A finger that lands beside another never becomes the pointer, even if the pointer's
        // finger has lifted since; all must be up first.
        if (state.touches.empty()) {
            // The pointer goes first, since it could not move once the button had changed. If the
            // button then refuses, the touch isn't listed yet, so the retry takes this path again.
            if (!PlacePointer(position) || !SetPointerButton(PointerButton::Primary, true)) return false;
            state.pointerFinger = fingerId;
        }
        state.touches.push_back({fingerId, position});
        return true;
    });
}

void InputFeed::LiftFinger(int fingerId) {
    state.events.emplace_back([=] {
        if (state.pointerFinger == fingerId) {
            // When the press came in this same frame, the lift waits and the touch stays listed
            // until the release shows.
            if (!SetPointerButton(PointerButton::Primary, false)) return false;
            state.pointerFinger.reset();
        }
        std::erase_if(state.touches, [&](const Touch& touch) { return touch.fingerId == fingerId; });
        return true;
    });
}

void InputFeed::Scroll(float notches) {
    state.events.emplace_back([=] {
        state.scroll += notches * ScrollPerNotch;
        return true;
    });
}

void InputFeed::SetKey(Key key, bool down) {
    state.events.emplace_back([=] { return state.keys.Set(key, down); });
}

void InputFeed::Type(std::string_view text) {
    // Owns a copy, because the viewed text may be gone by the time the event is replayed.
    state.events.emplace_back([text = std::string(text)] {
        state.typed += text;
        return true;
    });
}

void InputFeed::CancelPress() {
    state.events.emplace_back([] {
        // Lets a press or release from this frame be seen before it is wiped.
        if (state.buttons.changed.any()) return false;
        // Clears `changed` along with `held`, so `WasReleased` stays false. The touches remain,
        // but without `pointerFinger` their moves and lifts no longer reach the pointer.
        state.buttons = {};
        state.keys = {};
        state.pointerFinger.reset();
        state.cancelled = true;
        return true;
    });
}

void InputFeed::BeginFrame() {
    // Last frame's marks must go before the replay, or a waiting event would be refused again.
    // What is held, the pointer and the touches' positions carry over.
    state.buttons.changed.reset();
    state.keys.changed.reset();
    state.typed.clear();
    state.scroll = 0;
    state.cancelled = false;
    for (Touch& touch : state.touches) touch.delta = {};
    while (!state.events.empty() && state.events.front()()) state.events.pop_front();
}
