/*
 * Builds a small battle out of content written on the spot, so that a test can describe a unit in
 * a line of JSON. The constructor writes the databases and the shot, Open writes and starts the
 * scene, and Tower, Creep and Dummy then put units into it. These three go through Template, which
 * writes a new pair of content files per call. Open comes before the units, since a creep looks up
 * the object "Road" in the scene.
 */
#include "units/ArenaTest.hpp"

#include "board/TowerManager.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Scenes.hpp"
#include "foundation/events/EventDispatcher.hpp"
#include "level_flow/BattleTypes.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/Vorn.hpp"
#include "level_flow/paths/Path.hpp"
#include "level_flow/waves/SpawnManager.hpp"

namespace {

// With no members the comma is left out too: `"hp": 1000` stays as it is. The defaults must not be
// empty, or the result would begin with a comma.
std::string Joined(std::string_view defaults, std::string_view members) {
    return fmt::format("{}{}{}", defaults, members.empty() ? "" : ", ", members);
}

} // namespace

ArenaTest::ArenaTest() {
    RegisterBattleTypes();
    WriteContent("DB/TowerDB_v3.json", R"({ "type": "Tower_DB" })");
    // Every armour row holds one modifier for each of the two damage types.
    WriteContent("DB/DamageTableDB.json", R"({ "type": "DamageTable_DB", "damageTypeList": [{}, {}],
        "armorTypeList": [{ "modifiers": [1, 1] }, { "modifiers": [1.5, 0.5] }] })");
    // The prefabIDs follow the order of EffectID in the header, from Slow at 0 to Haste at 4, so
    // the two must change together.
    WriteContent("DB/EffectDB.json", R"({ "type": "Effect_DB", "effectList": [
        { "prefabID": 0, "duration": 2, "stats": { "speed": 0.5 }, "activeVisualEffect": "Arena/Glow" },
        { "prefabID": 1, "duration": 2, "stats": { "hpRate": -10, "damageType": 1 }, "effType": "Modifier" },
        { "prefabID": 2, "duration": 2, "stun": true },
        { "prefabID": 3, "effType": "Modifier", "stats": { "damageMin": 5, "dmgReduc": 0.5 } },
        { "prefabID": 4, "stats": { "damageMin": 1.2, "speed": 2 } }] })");
    WriteContent("Arena/Glow.json", "{}");
    WriteContent("Arena/Shot.json", R"({ "components": { "ShootObject": { "speed": 100, "elevation": 0 } } })");

    Vorn::onTextOverlayE.Connect([this](const std::string& text, Vec3) { texts.push_back(text); });
    Utils::Events::EventDispatcher::Register(EventId::CreepDies, [this](const std::any&) { ++deaths; });
}

// `objects` is a list of JSON objects without its brackets, and may not be empty because a comma
// follows it. Doubled braces are fmt's escape for single ones.
void ArenaTest::Open(std::string_view objects) {
    WriteContent("Scenes/Arena.json", fmt::format(R"({{ "objects": [{},
        {{ "name": "Spawner", "components": {{ "SpawnManager": {{}} }} }}, {{ "include": "Arena/Rules" }}] }})",
                                                  objects));
    LoadScene("Arena");
    GameControl::StartGame();
}

// The counter gives each call its own path, such as Arena/Unit1 with Arena/Unit1Base, so no unit's
// content overwrites that of an earlier one.
const SceneObject& ArenaTest::Template(std::string_view component, std::string_view stats, std::string_view fields) {
    const std::string path = fmt::format("Arena/Unit{}", ++templateCount);
    const std::string members = Joined(fmt::format(R"("statsList": [{{ {} }}])", stats), fields);
    WriteContent(path + "Base.json", fmt::format(R"({{ "abstract": true, "components": {{ "{}": {{
        "weapon": {{ "shootObjects": ["Arena/Shot"], "numOfFireInOneShoot": 1, "shootPointSpacing": 0 }} }} }},
        "children": [{{ "name": "Turret", "children": [{{ "name": "Barrel" }}] }}] }})",
                                                 component));
    WriteContent(path + ".json", fmt::format(R"({{ "extends": "{}Base", "components": {{ "{}": {{ {} }} }} }})", path,
                                             component, members));
    return *Resources::Load<SceneObject>(path);
}

// A build time of zero and two frames after joining the TowerManager make it ready.
Ref<UnitTower> ArenaTest::Tower(Vec3 position, std::string_view stats, std::string_view fields) {
    const SceneObject& original = Template("UnitTower", Joined(R"("buildDuration": 0)", stats), fields);
    UnitTower& tower = *Instantiate(original, position, {}).Get<UnitTower>();
    TowerManager::AddTower(tower);
    Step(2);
    return tower;
}

Ref<UnitCreep> ArenaTest::Creep(std::string_view stats, std::string_view fields) {
    UnitCreep& creep = *Instantiate(Template("UnitCreep", stats, fields)).Get<UnitCreep>();
    creep.Init(0, *Scenes::FindObject("Road")->Get<Path>());
    SpawnManager::AddActiveUnit(creep);
    return creep;
}

// It is moved last, because Init has already put the creep at the start of the road.
Ref<UnitCreep> ArenaTest::Dummy(Vec3 position, std::string_view stats, std::string_view fields) {
    const Ref<UnitCreep> creep = Creep(Joined(R"("hp": 1000)", stats), fields);
    // Content may not hold a creep that never arrives, so a dummy is stopped once it is made.
    for (Stats& level : creep->statsList) level.speed = 0;
    creep->Owner().SetPosition(position);
    return creep;
}
