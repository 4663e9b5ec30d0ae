/*
 * Loads small JSON files through Resources and checks the objects, references and error messages
 * that come out, then takes a plain record through FromJson() and ToJson(). The fixture registers
 * the component and asset types declared here and writes two shared files, Colors and Base.
 * References starting with # are looked up in the object tree being built, while others name a
 * resource.
 */
#include <gmock/gmock.h>

#include "engine/content/Serialize.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "engine/scene/Resources.hpp"
#include "support/EngineTest.hpp"

namespace {

enum class Mood { Calm, Angry };
// Content gives a value by its name, such as "Angry", while a saved record holds its number, here
// 1.
ENUM_NAMES(Mood, Calm, Angry)

struct Palette : Asset {
    std::vector<Color> colors;

    FIELDS(Palette, Asset, colors)
};

struct Mount {
    Ref<SceneObject> point;
    float reach = 1;
    Mood mood = Mood::Calm;

    RECORD_FIELDS(Mount, point, reach, mood)
};

struct Rig : Component {
    std::vector<Mount> mounts;
    Mount spare;
    Ref<Rig> next;
    Ref<Palette> palette;
    int count = 0;
    // Not among the FIELDS; it records that OnCreated() ran, which tells a live instance from a
    // loaded original.
    bool woke = false;

    void OnCreated() override { woke = true; }
    void Validate() const override {
        if (count < 0) throw ContentError("count is negative");
    }

    FIELDS(Rig, Component, mounts, spare, next, palette, count)
};

// Has no FIELDS of its own, so that a test can check that those of Rig still load and copy.
struct PlainRig : Rig {};

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        RegisterTypes<Palette, Rig, PlainRig>();
        WriteContent("Colors.json", R"({"type": "Palette", "colors": ["#f00", "#00ff0080"]})");
        WriteContent("Base.json", R"({
            // A comment.
            "components": {"Rig": {"count": 3, "palette": "Colors", "spare": {"reach": "inf", "mood": "Angry"},
                                   "mounts": [{"point": "#Arm/Hand"}, {"point": null}]}},
            "children": [{"name": "Arm", "children": [{"name": "Hand", "position": [1, 2, 3]}]}]})");
    }
};

TEST_F(ContentTest, InstancesPointAtTheirOwnObjectsAndShareTheRest) {
    WriteContent("Ping.json", R"({"extends": "Base", "components": {"Rig": {"next": "Pong"}}})");
    WriteContent("Pong.json", R"({"components": {"PlainRig": {"next": "Ping", "count": 7}}})");
    const Rig& original = *Resources::Load<Rig>("Ping");
    Rig& copy = Instantiate(original);

    EXPECT_TRUE(copy.woke);
    EXPECT_FALSE(original.woke);
    EXPECT_EQ(copy.mounts[0].point.Get(), copy.Owner().FindChild("Arm/Hand"));
    EXPECT_FALSE(copy.mounts[1].point);
    EXPECT_EQ(copy.palette.Get(), Resources::Load<Palette>("Colors"));
    // Pong is outside the copied tree, so the copy shares it, and Pong still points at the
    // original Ping and not at the copy.
    EXPECT_EQ(copy.next->next.Get(), &original);
    EXPECT_EQ(Instantiate(*copy.next).count, 7) << "a subclass without a list has its base's fields";
}

TEST_F(ContentTest, ExtendingOverridesOnlyWhatIsNamed) {
    // "#Left" names nothing in the piece itself; it is found in Pair, which includes the piece.
    WriteContent("Piece.json", R"({"abstract": true, "components": {"Rig": {"next": "#Left"}}})");
    WriteContent("Pair.json", R"({"children": [
        {"name": "Left", "extends": "Base", "components": {"Rig": {"spare": {"point": "#Hand"}}},
         "children": [{"name": "Arm/Hand", "scale": 2}, {"name": "Leg"}]},
        {"name": "Right", "extends": "Base"},
        {"include": "Piece"}]})");
    const SceneObject& pair = *Resources::Load<SceneObject>("Pair");
    const Rig& left = *pair.FindChild("Left")->Get<Rig>();
    const SceneObject& hand = *pair.FindChild("Left/Arm/Hand");

    EXPECT_EQ(left.spare.point.Get(), &hand);
    EXPECT_EQ(left.spare.reach, Infinity);
    EXPECT_EQ(left.count, 3);
    // "Arm/Hand" adjusts the child inherited from Base instead of adding one, so Left has just Arm
    // and Leg.
    EXPECT_EQ(left.Owner().ChildCount(), 2);
    // The position comes from Base and only the scale is changed; Right, built from the same Base,
    // keeps a scale of 1.
    EXPECT_EQ(hand.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(hand.LocalScale(), Vec3(2));
    EXPECT_EQ(pair.FindChild("Right/Arm/Hand")->LocalScale(), Vec3(1));
    EXPECT_EQ(pair.FindChild("Piece")->Get<Rig>()->next.Get(), &left);
}

TEST_F(ContentTest, MistakesNameTheFileAndThePlace) {
    // Each pair is a file's text and how the complaint begins after "Bad.json: ". The last case
    // opens 100,000 brackets and must end at a depth limit, not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"components": {"Rig": {"cuont": 1}}})", "Bad: Rig.cuont: Rig has no such field"},
        {R"({"components": {"Rig": {"count": 1.5}}})", "Bad: Rig.count: expected a whole number"},
        {R"({"components": {"Rig": {"count": -1}}})", "Bad: Rig: count is negative"},
        {R"({"components": {"Rig": {"mounts": [{}, {"mood": "Sad"}]}}})", "Bad: Rig.mounts[1].mood: no value"},
        {R"({"components": {"Rig": {"next": "#Nobody"}}})", "Bad: Rig.next: \"#Nobody\" names no Rig"},
        {R"({"components": {"Rig": {"palette": "Base"}}})", "Bad: Rig.palette: \"Base\" names no Palette"},
        {R"({"components": {"Rig": {"palette": "../Colors"}}})", "Bad: Rig.palette: there is no resource"},
        {R"({"components": {"Rig": {"spare": {"point": "#X"}}}, "children": [{"name": "X"}, {"name": "X"}]})",
         "Bad: Rig.spare.point: \"#X\" matches 2"},
        {R"({"children": [{"name": "X", "components": {"Wig": {}}}]})", "Bad/X: components: \"Wig\" is not"},
        {R"({"components": {"Rig": {"count": 1, "count": 2}}})", "Bad: Rig: \"count\" is given twice"},
        {R"({"components": {"Rig": {}, "Rig": {}}})", "Bad: components: \"Rig\" is given twice"},
        {R"({"extends": "Bad"})", "cannot extend \"Bad\""},
        {R"({"children": [{"include": "Bad"}]})", "Bad: \"Bad\" includes itself"},
        {R"({"type": "Palette", "colors": ["red"]})", "colors[0]: expected a colour"},
        {"{\n\"name\" 3}", "parse error at line 2"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, complaint] : cases) {
        // Every round reuses the name Bad, so a failed load must leave nothing behind that the
        // next round would get instead of the new text.
        WriteContent("Bad.json", text);
        EXPECT_THAT([] { Resources::LoadObject("Bad"); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith("Bad.json: " + complaint)));
    }
}

TEST_F(ContentTest, AnEditorsBackupIsNoResource) {
    WriteContent("Draft.json~", "{}");
    EXPECT_FALSE(Resources::Exists("Draft"));
}

struct Saved {
    std::int64_t big = 0;
    Mood mood = Mood::Calm;
    std::vector<std::string> names{"default"};

    RECORD_FIELDS(Saved, big, mood, names)
};

TEST(Serialize, RecordsComeBackWhole) {
    // The number is 2^53 + 1, which a double cannot hold, so it shows that whole numbers do not
    // pass through one.
    const std::string text = R"({"big":9007199254740993,"mood":1,"names":["é"]})";
    EXPECT_EQ(ToJson(FromJson<Saved>(Json::Parse(text))).Dump(), text);
    // Unlike content, a record ignores an unknown field, and names keeps its default when the text
    // does not mention it.
    EXPECT_EQ(FromJson<Saved>(Json::Parse(R"({"unknown": 1})")).names.front(), "default");
    EXPECT_THROW(FromJson<Saved>(Json::Parse(R"({"big": "many"})")), JsonError);
}

} // namespace
