#pragma once

#include "engine/content/Fields.hpp"

// The screen that shows on top of the HUD; `Play` is the HUD alone.
enum class GameState {
    Play,
    NewTower,
    UnlockSlot,
    Defeat,
    Win,
    Frenzy,
    AutoMerge,
    Store,
    Setting,
    Rate,
    FreeUnit,
    Cheat
};
ENUM_NAMES(GameState, Play, NewTower, UnlockSlot, Defeat, Win, Frenzy, AutoMerge, Store, Setting, Rate, FreeUnit, Cheat)
