#include <fmt/format.h>

#include "Bench.hpp"
#include "app/Launch.hpp"
#include "app/UserSettings.hpp"
#include "engine/core/Log.hpp"
#include "engine/desktop/OffscreenView.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/storage/Preferences.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "shell/hud/GameUI.hpp"
#include "units/UnitCreep.hpp"

namespace {

constexpr int Stage = 100;
// Two of every family, so that all shots and hits are on screen.
constexpr int Levels[] = {3, 4, 8, 9, 13, 14, 18, 19, 23, 24, 28, 29};
constexpr int WarmUpFrames = 60; // shaders, glyphs and sprites are made at first use
constexpr int LongestWait = 60 * 120;
constexpr float CreepHP = 1e20f;
constexpr float LastStretch = 0.5f;

void StoreLateGame() {
    std::vector<std::string> slots;
    for (const int level : Levels) {
        slots.push_back(fmt::format(R"({{"towerLevel":{},"slotIndex":{}}})", level, slots.size()));
    }
    Preferences::SetInt("user_consent", 1);
    Preferences::SetInt("CURRENT_STAGE", Stage);
    Preferences::SetInt("SLOT_COUNT", std::ssize(Levels));
    Preferences::SetInt("HIGHEST_TOWER_LEVEL", std::ranges::max(Levels));
    Preferences::SetString(
        "dataCreatePlayerObscured",
        fmt::format(
            R"({{"isPassTutorial":true,"isPassTutorialFrenzy":true,"isPassTutorialAutoMerge":true,"slots":[{}]}})",
            fmt::join(slots, ",")));
}

// No creep dies, and one that nears the gate starts again: the road stays full however long the run.
void KeepRoadFull(Path& road) {
    const Vec3 gate = road.GetWP(road.GetWPCount() - 1).back();
    for (const Ref<UnitCreep>& creep : SpawnManager::GetCreepList()) {
        creep->SetHP(CreepHP);
        creep->hp = CreepHP * 0.6f;
        if (Distance(creep->GetPos(), gate) < LastStretch) creep->Init(Stage - 1, road);
    }
}

bool BossIsOut() {
    return std::ranges::any_of(SpawnManager::GetCreepList(),
                               [](const Ref<UnitCreep>& creep) { return creep->mobType == MobType::Boss; });
}

void BusyFrame(benchmark::State& state) {
    OffscreenView view;
    Engine engine(BenchOptions());
    Logger::SetOutputEnabled(false);
    UserSettings::Apply("ads.available=false");
    StoreLateGame();
    LaunchGame();
    for (int frame = 0; frame < LongestWait && !Scenes::Find<GameUI>(); ++frame) engine.Step();
    if (!Scenes::Find<GameUI>()) return Fail(state, "the battle did not load");
    for (int frame = 0; frame < WarmUpFrames; ++frame) engine.Step();
    Scenes::Find<GameUI>()->OnStart();

    Path& road = *Scenes::Find<Path>();
    const auto play = [&](bool drawn) {
        KeepRoadFull(road);
        engine.Step(Engine::FrameSeconds, [&] {
            if (drawn) view.Draw();
        });
    };
    for (int frame = 0; frame < LongestWait && !BossIsOut(); ++frame) play(false);
    for (int frame = 0; frame < WarmUpFrames; ++frame) play(true);

    for ([[maybe_unused]] auto frame : state) play(true);

    state.counters["creeps"] = static_cast<double>(SpawnManager::GetCreepList().size());
    if (!GameControl::IsGamePlaying() || !BossIsOut() || Logger::ErrorCount() > 0) {
        Fail(state, "the boss is not being fought");
    }
}

} // namespace

// The driver's own threads do much of the drawing, so the figure to read is the time, not the CPU time.
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);
