// The pieces of the framework's interface that need no battle.
#include "board/framework_ui/AudioManager.hpp"
#include "board/framework_ui/UI.hpp"
#include "board/framework_ui/demo/Decorations.hpp"
#include "board/framework_ui/demo/Demo_Menu.hpp"
#include "board/framework_ui/screens/UIPauseScreen.hpp"
#include "board/framework_ui/selection/Indicators.hpp"
#include "engine/animation/ParticleEmitter.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/audio/SoundSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/ui/Canvas.hpp"
#include "level_flow/BattleTypes.hpp"
#include "support/EngineTest.hpp"
#include "support/UiQueries.hpp"

namespace {

using Vorn::UI;
using FrameworkPiecesTest = EngineTest;

TEST(FrameworkText, NumbersAndTags) {
    // A single comma stands before the last three digits, padded with zeros as in 1,005. Millions
    // get no second comma, so 1234567 reads 1234,567.
    for (const auto& [number, text] :
         {std::pair{999, "999"}, {1005, "1,005"}, {100000, "100,000"}, {1234567, "1234,567"}}) {
        EXPECT_EQ(UI::IntToString(number), text);
    }
    EXPECT_EQ(UI::HighlightTextColor(UI::TextColor::Color2, "x"), "<B><I><color=#ffC864ff>x</color></I></B>");
}

TEST_F(FrameworkPiecesTest, AFadeRunsWhileTimeStandsAndAMissingScreenStopsNothing) {
    // There is no pause screen in this scene, so the call has nothing to show and must leave the
    // time scale alone.
    UIPauseScreen::Show();
    EXPECT_EQ(Time::Scale(), 1);

    Time::SetScale(0);
    CanvasGroup& group = SceneObject::Create("Panel").Add<CanvasGroup>();
    UI::FadeOut(group, 0.25f, &group.Owner());
    RunFor(0.15);
    // After 0.15 s of a 0.25 s fade, 1 - 0.15 / 0.25 = 0.4 is left. The tolerance allows for
    // 0.0175 s of difference in timing.
    EXPECT_NEAR(group.alpha, 0.4, 0.07);
    RunFor(0.12);
    // 0.27 s have run in all, so the fade is over, and its end switches the object off.
    EXPECT_FALSE(group.Owner().IsActive());
}

TEST_F(FrameworkPiecesTest, VolumesAreStoredAndTheFirstSourceGivesWayWhenAllAreBusy) {
    AudioManager::SetVolumeUI(0.5f);
    EXPECT_EQ(Preferences::GetFloat("Vorn_Volume_UI"), 0.5f);
    SoundClip* click = Resources::Load<SoundClip>("Sounds/Click");
    // Only the clip for a sold tower is set. The call for a new wave has no clip, so it takes up
    // no source, and the next sound still gets the first one.
    SceneObject::Create("Audio").Add<AudioManager>().towerSold = click;
    AudioManager::OnNewWave();
    AudioManager::OnTowerSold();
    EXPECT_EQ(ComponentAt<SoundSource>("AudioSource_UI_1").settings.volume, 0.5f);
    EXPECT_TRUE(ComponentAt<SoundSource>("AudioSource_UI_1").IsPlaying());
    EXPECT_FALSE(ComponentAt<SoundSource>("AudioSource_UI_2").IsPlaying());

    // The sound's number is also its x position, which tells which source played it. Source 15
    // keeps the fifteenth sound and source 1 is at 16, so the sixteenth sound took the first
    // source over.
    for (float i = 1; i <= 16; ++i) AudioManager::PlaySound(click, {i, 0, 0});
    EXPECT_EQ(ObjectAt("AudioSource1").Position().x, 16);
    EXPECT_EQ(ObjectAt("AudioSource15").Position().x, 15);
}

TEST_F(FrameworkPiecesTest, TheDemoMenuDescribesItsLevelsAndStaysWhenOneIsMissing) {
    RegisterBattleTypes();
    // The menu's own label takes the tooltip. The row layout keeps the two buttons apart, so that
    // the centre of each is a point of its own.
    WriteContent("Scenes/Menu.json",
                 R"({"objects": [{"name": "Menu", "components": {"Canvas": {}, "RowLayout": {}, "Label": {},
        "Demo_Menu": {"lbTooltip": "#", "buttonList": [{"rootObj": "#A"}, {"rootObj": "#B"}]}}, "children": [
        {"name": "A", "components": {"UiRect": {"size": 50}, "Button": {}}},
        {"name": "B", "components": {"UiRect": {"size": 50}, "Button": {}}}]}]})");
    LoadScene("Menu");
    MoveTo(CentreOf("A"));
    EXPECT_EQ(TextOf("Menu"), "A simple level with 3 linear paths");
    Tap(CentreOf("B"));
    // The scene behind the second button does not exist in the test's content, so opening it logs
    // one error that names it.
    EXPECT_EQ(Logged(LogLevel::Error, "Demo_LinearLoop"), 1);
    MoveTo({});
    // The pointer is off the buttons now. That the tooltip clears shows that the menu is still
    // there and still working.
    EXPECT_EQ(TextOf("Menu"), "");
}

TEST_F(FrameworkPiecesTest, TheRKeyLoadsTheNamedScene) {
    WriteContent("Scenes/Next.json", R"({"objects": []})");
    SceneObject::Create("Loader").Add<Example_PerkMenu_LoadScene>().sceneToLoad = "Next";
    // The same number of frames without the key shows that the scene does not load by itself.
    Step(3);
    EXPECT_NE(Scenes::ActiveName(), "Next");
    InputFeed::SetKey(Key::R, true);
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(FrameworkPiecesTest, AMarkersParticlesTakeItsHeadingWhenItAppears) {
    SceneObject& marker = SceneObject::Create("Marker");
    const ParticleEmitter& emitter = marker.Add<ParticleEmitter>();
    marker.Add<SelectIndicator>();
    marker.SetActive(false);
    // Turned while hidden, so the particles can have this heading only from the moment the marker
    // appears. A heading of -90 degrees is expected as 270.
    marker.SetRotation(Euler(0, -90, 0));
    marker.SetActive(true);
    EXPECT_NEAR(emitter.particles.startRotation.x, 270, 0.01);
}

TEST_F(FrameworkPiecesTest, DecorationsKeepToTheirRanges) {
    SceneObject& sign = SceneObject::Create("Sign");
    // No CanvasGroup is added here although its alpha is read below, so the flashing component has
    // to bring one.
    sign.Add<UI_Flashing>().frequency = 2;
    sign.Add<OscillateMove>().axis = Axis::Y;
    sign.Add<OscillateRotate>().axis = Axis::Z;
    SceneObject& coin = SceneObject::Create("Coin");
    coin.Add<RotateYAxis>().speed = 0.25f;
    coin.Add<UI_AnimateScale>();
    // The extremes start at the neutral values and move outward with the frames, so a decoration
    // that stands still fails its check.
    float faintest = 1, highest = 0, widest = 0, largest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        faintest = std::min(faintest, sign.Get<CanvasGroup>()->alpha);
        highest = std::max(highest, sign.Position().y);
        // The angle between two directions has no sign, so a swing to either side counts.
        widest = std::max(widest, Angle(sign.Up(), Direction::Up));
        largest = std::max(largest, coin.LocalScale().x);
    }
    EXPECT_NEAR(faintest, 0.5, 0.02);
    EXPECT_NEAR(highest, 0.5, 0.01);
    EXPECT_NEAR(widest, 60, 3);
    EXPECT_NEAR(largest, 1.5, 0.01);
    EXPECT_NEAR(EulerAngles(coin.Rotation()).y, 87.5, 0.2);
}

} // namespace
