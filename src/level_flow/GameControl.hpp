#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"

class MeshRenderer;

namespace Vorn {
enum class GameState { Init, Playing, Paused, Over };
ENUM_NAMES(GameState, Init, Playing, Paused, Over)
} // namespace Vorn

// The battle scene's controller: the battle's state, the life pool and the map. Waking sets up the object pool, the
// board, the paths and the spawner, so it comes after them in the scene. Without a controller the static operations
// do nothing and the battle counts as not started.
class GameControl final : public Component {
public:
    static inline auto& instance = ProcessWide<Ref<GameControl>>();
    static inline int& highestLevelID = ProcessWide(0);
    // Waves started since launch.
    static inline int& gameCount = ProcessWide(0);
    static inline bool& isDoubleDamage = ProcessWide(false);
    static inline bool& isAutoMerge = ProcessWide(false);
    // How many levels below the highest merged one a bought unit is.
    static inline int& buyUnitLevelGap = ProcessWide(2);

    static Vorn::GameState State() { return instance ? instance->gameState : Vorn::GameState::Init; }
    static bool HasGameStarted() { return State() != Vorn::GameState::Init; }
    static bool IsGamePlaying() { return State() == Vorn::GameState::Playing; }
    static bool IsGamePaused() { return State() == Vorn::GameState::Paused; }
    static bool IsGameOver() { return State() == Vorn::GameState::Over; }
    static bool HasPlayerWon() { return instance && instance->playerWon; }
    static int GetHighestLevelID() { return highestLevelID; }

    static int GetLife() { return instance ? instance->life : 0; }
    static int GetLifeCap() { return instance ? instance->lifeCap : 0; }
    static bool CapLife() { return instance && instance->capLife; }
    static void GainLife(int value);
    static void LostLife(int value);
    static void ModifyLifeCap(int value);
    static void ModifyLifeRegen(float value);
    static void ModifyLifeRegenMultiplier(float value);

    static void StartGame();
    // Ends the battle, as a win if any life is left.
    static void EndGame();
    // Loses the stage, whatever the life pool holds.
    static void LoseGame();
    static void InvalidAction(const std::string& message);

    // Wrecks the keep, then calls `finish`; both wait on game time.
    static void MapExplosion(std::function<void()> finish);
    static void ResetMap();
    // Puts the marker on the next slot that can be unlocked, or hides it.
    static void SetCanUnlockPos();
    // Shows the map of the stored stage.
    void ActiveMap();

    static void RestartLevel();
    static void NextLevel();
    static void MainMenu();

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void Validate() const override;

    Vorn::GameState gameState = Vorn::GameState::Init;
    bool playerWon = false;
    int levelID = -1;

    bool capLife = false;
    int life = 10;
    int lifeCap = 10;
    bool regenLife = false;
    float lifeRegen = 0; // per second
    float lifeRegenMul = 1;

    Ref<MeshRenderer> baseMap; // its first blend shape is the wreck
    bool hasbaseMap = false;
    Ref<SceneObject> explosionPoint;
    Ref<SceneObject> canUnlockSlot;
    Ref<SceneObject> autoMergeEff;
    std::vector<Ref<SceneObject>> mapObjs; // the meadow, then the snow
    Ref<SceneObject> snowFX;

    std::vector<float> rscGainOnWin;
    int perkRscGainOnWin = 0;
    std::string nextLevelName;
    std::string mainMenuName;

private:
    static inline auto& explosionEff = ProcessWide<Ref<SceneObject>>();

    void SetWreckWeight(float weight);

    float lifeRegenCached = 0;

    FIELDS(GameControl, Component, gameState, levelID, capLife, life, lifeCap, regenLife, lifeRegen, lifeRegenMul,
           baseMap, hasbaseMap, explosionPoint, canUnlockSlot, autoMergeEff, mapObjs, snowFX, rscGainOnWin,
           perkRscGainOnWin, nextLevelName, mainMenuName)
};
