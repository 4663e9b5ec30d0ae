#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Json.hpp"
#include "level_flow/GameState.hpp"

class Playtest;

// What can be seen of the running game. Looking changes nothing.
namespace Observe {
// Unit levels by slot, -1 where empty.
using Board = std::array<int, 12>;

Board Levels();
// Nothing outside the battle scene.
std::optional<GameState> ScreenState();
// The toast's text; empty while it is hidden.
std::string Message();
bool TutorialShows();
// Of the label, or the input field, that `name` stands for.
std::string Text(std::string_view name);

Json::Members State(const Playtest& game);
Json StoredPreferences();
// A field of the state, a stored value as "pref.KEY", or a label's text.
Json Field(const Playtest& game, std::string_view name);
} // namespace Observe
