#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"
#include "foundation/events/EventDispatcher.hpp"
#include "level_flow/BattleScreens.hpp"
#include "level_flow/BattleTypes.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/routing/BuildPlatform.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "support/ServicesTest.hpp"
#include "units/UnitCreep.hpp"
#include "units/UnitTower.hpp"

MATCHER_P2(IsAt, x, z, "") {
    *result_listener << "at " << arg.x << ", " << arg.z;
    // Height is left out, so a test that cares about y checks it separately.
    return Distance({arg.x, 0, arg.z}, Vec3(x, 0, z)) < 1e-3f;
}

// Keeps what the battle asks of the screens, and answers the start button as the HUD does.
struct RecordingScreens final : BattleScreens {
    void ChangeStage(GameState state) override { requested.push_back(state); }
    void UpdateWave(int waveIndex, int totalCreeps) override { shownWave = {waveIndex, totalCreeps}; }
    void ShowCongratulations(float) override { celebrating = true; }
    void HideCongratulations() override { celebrating = false; }
    void SetGoldClearedWave(std::int64_t gold) override { reward = gold; }
    void SetGoldDefeatedWave(std::int64_t gold) override { reward = gold; }
    // Both callbacks land in the same field, so a test answers whichever was set last, after a win
    // or a defeat.
    void SetOnNextWave(ResultCallback callback) override { claim = std::move(callback); }
    void SetOnReplayWave(ResultCallback callback) override { claim = std::move(callback); }
    void ClickStartButton() override {
        // The order matters: the game is started and the spawner made ready before the first wave
        // is spawned.
        GameControl::StartGame();
        SpawnManager::Instance()->ReadyToSpawn();
        SpawnManager::Spawn();
    }

    std::vector<GameState> requested;
    std::pair<int, int> shownWave;
    bool celebrating = false;
    std::int64_t reward = 0;
    ResultCallback claim;
};

// Small battle scenes, with creeps of their own: ids 0 (three variants), 6 and 7 walk one unit a second, id 3 flies.
class LevelFlowTest : public ServicesTest {
protected:
    LevelFlowTest() {
        RegisterBattleTypes();
        Utils::Events::EventDispatcher::Register(EventId::CreepDies, [](const std::any&) {});
        WriteCreep("A", R"("prefabID": 0)");
        WriteCreep("B", R"("prefabID": 0)");
        WriteCreep("C", R"("prefabID": 0)");
        WriteCreep("Flier", R"("prefabID": 3, "flying": true)");
        WriteCreep("Elite", R"("prefabID": 6, "mobType": "Elite")");
        WriteCreep("Boss", R"("prefabID": 7, "mobType": "Boss")");
        // Positions differ from ids: the elite, id 6, is at 1 and the boss, id 7, at 4. Tests that
        // check list order depend on this sequence.
        WriteContent("DB/CreepDB.json",
                     R"({ "type": "Creep_DB", "creepList": ["A", "Elite", "B", "Flier", "Boss", "C"] })");
    }

    // The fields are JSON text set in front of others, so they must not be empty or end in a
    // comma. Without a path offset creeps keep to the line, which lets tests predict their
    // positions, and reaching the goal costs no life.
    void WriteCreep(const std::string& name, std::string_view fields) {
        WriteContent(name + ".json",
                     fmt::format(R"({{ "layer": 27, "components": {{ "UnitCreep": {{ {}, "unitRadius": 0.25,
            "pathOffsetMode": "None", "lifeLostOnDestination": 0, "rscGainOnDestroyed": [3],
            "statsList": [{{ "hp": 10, "speed": 1 }}] }} }} }})",
                                 fields));
    }

    // A path object through points of the ground, given as x and z.
    static std::string PathThrough(std::string_view name, std::vector<Vec2> points, std::string_view fields = "") {
        std::string children;
        for (const Vec2& point : points) {
            // The comma goes before each point but the first, as JSON allows none at the end.
            children += fmt::format(R"({}{{ "name": "Point", "position": [{}, 0, {}] }})", children.empty() ? "" : ",",
                                    point.x, point.y);
        }
        return fmt::format(R"({{ "name": "{}", "components": {{ "Path": {{ {} }} }}, "children": [{}] }})", name,
                           fields, children);
    }

    // `objects` wake before the spawner, which has the given fields, and the controller.
    void LoadBattle(const std::vector<std::string>& objects, std::string_view spawner = R"("newWaveList": [{}])") {
        std::string world;
        // The comma after the last object is fine, because the fixed entries follow it.
        for (const std::string& object : objects) world += object + ",";
        // A new name for each call, so a test can load several battles without writing over an
        // earlier scene.
        const std::string name = fmt::format("Battle{}", ++scenesWritten);
        WriteContent("Scenes/" + name + ".json", fmt::format(R"({{ "objects": [{}
            {{ "include": "GamePlay/Batches" }},
            {{ "name": "Spawner", "components": {{ "RscManager": {{}}, "SpawnManager": {{ "creepDB": "DB/CreepDB", {} }} }} }},
            {{ "name": "Control", "components": {{ "GameControl": {{}} }} }}
        ] }})",
                                                             world, spawner));
        LoadScene(name);
        // Only possible after loading, when the scene's controller exists.
        BattleScreens::Attach(screens, *GameControl::instance);
    }

    template <class T>
    static T& Named(std::string_view name) {
        // The name must belong to an object of the loaded scene that carries a T.
        return *Ref(Scenes::FindObject(name))->template Get<T>();
    }

    static std::size_t LiveCreeps() { return SpawnManager::GetCreepList().size(); }
    // An index past the end throws, so a creep that has vanished fails the test. Indices shift as
    // creeps leave the list.
    static UnitCreep& Creep(std::size_t index) { return *SpawnManager::GetCreepList().at(index); }

    // A tower that only stands in the way.
    static UnitTower& BuildWall(BuildPlatform& platform, int node) {
        SceneObject& object = SceneObject::Create("Wall");
        // Switched off before the tower is added, so that it blocks its node but does not act.
        object.SetActive(false);
        object.SetPosition(platform.GetNode(node).GetPos());
        UnitTower& tower = object.Add<UnitTower>();
        platform.BuildTower(node, tower);
        return tower;
    }

    RecordingScreens screens;

private:
    int scenesWritten = 0;
};
