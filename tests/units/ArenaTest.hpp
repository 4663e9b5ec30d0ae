#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "support/EngineTest.hpp"
#include "units/UnitCreep.hpp"
#include "units/UnitTower.hpp"

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return Distance(arg, point) <= tolerance;
}

// A battle of plain units that a test describes in a line of JSON each, with no waves and no looks.
class ArenaTest : public EngineTest {
protected:
    // The effects in its database.
    enum EffectID { Slow, Poison, Stun, Might, Haste };
    // From the origin ten units along x.
    static constexpr std::string_view StraightRoad = R"({ "name": "Road", "components": { "Path": {} },
        "children": [{ "name": "A" }, { "name": "B", "position": [10, 0, 0] }] })";

    ArenaTest();

    // Starts the battle. Creeps walk the path named "Road".
    void Open(std::string_view objects = StraightRoad);
    // `stats` and `fields` are members of JSON objects. A tower is ready to fight, and fires "Arena/Shot".
    Ref<UnitTower> Tower(Vec3 position, std::string_view stats = "", std::string_view fields = "");
    Ref<UnitCreep> Creep(std::string_view stats = "", std::string_view fields = "");
    // A creep of 1000 hit points that stays where it is put.
    Ref<UnitCreep> Dummy(Vec3 position, std::string_view stats = "", std::string_view fields = "");

    // The overlay texts so far.
    std::vector<std::string> texts;
    int deaths = 0;

private:
    const SceneObject& Template(std::string_view component, std::string_view stats, std::string_view fields);

    int templateCount = 0;
};
