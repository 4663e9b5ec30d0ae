#pragma once

#include "board/TowerManager.hpp"
#include "engine/render/Camera.hpp"
#include "foundation/events/EventDispatcher.hpp"
#include "level_flow/BattleTypes.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "support/EngineTest.hpp"
#include "support/UiQueries.hpp"
#include "units/UnitCreep.hpp"
#include "units/UnitTower.hpp"

// The scene "Framework": three towers, a few perks and abilities, generated waves and all the framework's screens.
class FrameworkTest : public EngineTest {
protected:
    enum Tower { Ballista, Mortar, Crystal };
    enum Power { Meteor, Blizzard, Mark, Mend };
    enum Upgrade { HeavyBolts, FieldRepairs, Starfall };

    FrameworkTest() {
        options.contentFolders.insert(options.contentFolders.begin() + 1, SourceFolder() / "tests/content/Framework");
        Relaunch();
    }

    // `prepare` runs when the scene has woken, before its first frame.
    void Open(const std::function<void()>& prepare = {}) {
        RegisterBattleTypes();
        // The game's HUD listens for this, and an event that nobody hears is an error.
        Utils::Events::EventDispatcher::Register(EventId::CreepDies, [](const auto&) {});
        const Connection connection = Scenes::OnLoaded().Connect([&](const std::string&) {
            if (prepare) prepare();
        });
        LoadScene("Framework");
        Scenes::OnLoaded().Disconnect(connection);
        Step(3);
    }

    // Ready to fight.
    UnitTower& Place(Tower tower, int slot) {
        TowerManager::NewBuildTower(slot, tower);
        RunFor(0.7);
        return *Ref(TowerOn(slot));
    }

    // Starts a wave and answers its first creep, once that is out in the open.
    UnitCreep& AwaitCreep() {
        GameControl::StartGame();
        SpawnManager::Spawn();
        EXPECT_TRUE(RunUntil([] { return SpawnManager::GetCreepList().size() >= 2; }));
        return *SpawnManager::GetCreepList().at(0);
    }

    void TapOn(std::string_view path) { Tap(CentreOf(path)); }

    static UnitTower* TowerOn(int slot) { return TowerManager::SelectInfos().at(slot).GetTower(); }
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }
    static Vec2 SlotPoint(int slot) { return OnScreen(TowerManager::SelectInfos().at(slot).GetPos()); }
    static bool Shows(std::string_view path) { return ObjectAt(path).IsActive(); }
};
