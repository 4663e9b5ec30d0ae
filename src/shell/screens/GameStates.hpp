#pragma once

#include "foundation/singletons/Singleton.hpp"
#include "level_flow/GameState.hpp"

// Carries one screen state from scene to scene. The state that is showing is `UIManager::CurrentState`.
class GameStates final : public Singleton<GameStates> {
public:
    GameState gameState = GameState::Play;

    FIELDS(GameStates, Component, gameState)
};
