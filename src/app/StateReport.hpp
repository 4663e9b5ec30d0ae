#pragma once

#include <functional>
#include <string>
#include <string_view>

// What the player faces, in the words of the playtest tool's state fields of those names.
struct FacedState {
    std::string scene;
    std::string_view screen;
    std::string_view battle;
    std::string_view overlay;

    bool operator==(const FacedState&) const = default;
};

// On a running game; the screen is "none" outside the battle scene.
FacedState Faced();

// From the next frame on, hands `write` one line of JSON, with the real seconds since launch, whenever what the player
// faces changes:
//
//     {"seconds":2.5,"scene":"GamePlay","screen":"Play","battle":"Init","overlay":"appOpen"}
//
// It is told in the frame that first draws the change, under an overlay too, so that a program driving the window
// knows what the window shows. Call it after the game is launched.
void ReportStateChanges(std::function<void(std::string_view)> write);
