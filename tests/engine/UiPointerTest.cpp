/*
 * Feeds presses, moves, keys and scrolling to the "Widgets" scene and checks which widget reacts.
 * The fixture connects a handler to the buttons it finds in the scene, and to those of canvases
 * added later; a click appends the button's name to one string, so a test can compare the whole
 * run of clicks, including those that must not happen. Points are in screen pixels, while scroll
 * offsets are in canvas units, two to a pixel.
 */
#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Input.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Window.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "support/EngineTest.hpp"
#include "support/UiQueries.hpp"

namespace {

constexpr Vec2 EmptySpot{20, 20};

class UiPointerTest : public EngineTest {
protected:
    UiPointerTest() {
        LoadScene("Widgets");
        for (Button* button : Scenes::FindAll<Button>()) Watch(*button);
    }

    void Watch(Button& button) {
        // The name is copied into the handler, which therefore doesn't need the button itself when
        // it runs.
        button.onClick.Connect([this, name = button.Owner().Name()] { clicks += name + ";"; });
    }

    Canvas& AddCover(std::string_view canvasFields) {
        // The counter gives each cover its own content file, so a later one can't be loaded in
        // place of an earlier one, and its clicks can be told apart.
        const std::string name = fmt::format("Cover{}", covers++);
        WriteContent(name + ".json",
                     fmt::format(R"({{"components": {{"Canvas": {}, "Button": {{}}}}}})", canvasFields));
        Canvas& cover = Instantiate(*Resources::Load<Canvas>(name));
        Watch(*cover.Owner().Get<Button>());
        return cover;
    }

    std::string clicks;
    int covers = 0;
};

TEST_F(UiPointerTest, AClickNeedsAPressAndAReleaseOnAButtonThatIsOn) {
    Press(CentreOf("Go"));
    EXPECT_TRUE(ComponentAt<Button>("Go").IsPressed());
    MoveTo(EmptySpot);
    EXPECT_FALSE(UiPointer::IsOverUi());
    Release();

    Press(CentreOf("Go"));
    InputFeed::CancelPress();
    Release();
    EXPECT_FALSE(ComponentAt<Button>("Go").IsPressed());

    Tap(CentreOf("Off"));
    // A button that is off doesn't click but still counts as UI under the pointer.
    EXPECT_TRUE(UiPointer::IsOverUi());
    CanvasGroup& group = ObjectAt("Screen").Add<CanvasGroup>();
    group.interactable = false;
    Tap(CentreOf("Go"));
    EXPECT_EQ(clicks, "");

    group.interactable = true;
    Tap(CentreOf("Go"));
    ObjectAt("Off").SetActive(false);
    // Click() reaches the handlers directly: it works though the button is off and its object
    // hidden.
    ComponentAt<Button>("Off").Click();
    EXPECT_EQ(clicks, "Go;Off;");
}

TEST_F(UiPointerTest, TheTopCanvasTakesThePressAndOnlyASystemOneWhilePaused) {
    AddCover(R"({"sortingOrder": -1})");
    Tap(CentreOf("Go"));
    Canvas& high = AddCover(R"({"sortingOrder": 5})");
    Tap(CentreOf("Go"));
    Application::SetPaused(PauseCause::Overlay, true);
    Step();
    Tap(CentreOf("Go"));
    // Cover0 lies below the scene and gets nothing, Cover1 lies above it, and the tap during the
    // pause reaches neither.
    EXPECT_EQ(clicks, "Go;Cover1;");

    const Canvas& advert = AddCover(R"({"system": true})");
    EXPECT_GT(advert.sortingOrder, high.sortingOrder);
    Tap(CentreOf("Go"));
    EXPECT_EQ(clicks, "Go;Cover1;Cover2;");
}

TEST_F(UiPointerTest, AHandlerMayDestroyItsObject) {
    // Taken in advance, because the object is gone by the second tap.
    const Vec2 point = CentreOf("Go");
    ComponentAt<Button>("Go").onClick.Connect([] { Destroy(ObjectAt("Go")); });
    Tap(point);
    Tap(point);
    EXPECT_EQ(clicks, "Go;");
    EXPECT_FALSE(UiPointer::IsOverUi());
}

TEST_F(UiPointerTest, ADragScrollsInPlaceOfClickingAndClippedRowsTakeNoPress) {
    Time::SetScale(0);
    const ScrollView& list = ComponentAt<ScrollView>("List");
    EXPECT_EQ(UiPointer::HitTest(CentreOf("Row3")), nullptr);

    const Vec2 start = CentreOf("Row1");
    Press(start);
    for (float y : {20, 40, 60}) MoveTo(start + Vec2(0, y));
    // 60 pixels of drag are 120 units at half scale.
    EXPECT_FLOAT_EQ(list.Offset(), 120);
    Release();
    // Game time stands still here, so the fling has to run on unscaled time.
    RunFor(3);
    EXPECT_EQ(clicks, "");
    EXPECT_GT(list.Offset(), 250) << "a fling goes on";

    InputFeed::Scroll(-20);
    Step(2);
    EXPECT_FLOAT_EQ(list.Offset(), list.MaxOffset());
    Press(CentreOf("Row5"));
    MoveTo(CentreOf("Row5") + Vec2(3, 3));
    Release();
    EXPECT_EQ(clicks, "Row5;") << "a finger may tremble";
}

TEST_F(UiPointerTest, ASliderFollowsThePointerInWholeSteps) {
    std::vector<float> heard;
    ComponentAt<Slider>("Slider").onValueChanged.Connect([&](float value) { heard.push_back(value); });
    Press(CentreOf("Slider") + Vec2(10, 0));
    MoveTo({539, 100});
    Release();
    // Both moves are rounded to a whole value, and the release reports nothing further.
    EXPECT_EQ(heard, (std::vector<float>{4, 8}));
    EXPECT_EQ(CentreOf("Handle"), CentreOf("Slider") + Vec2(200, 0));
}

TEST_F(UiPointerTest, AFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    const InputField& field = ComponentAt<InputField>("Password");
    const auto type = [&](std::string_view text) {
        InputFeed::Type(text);
        Step();
    };
    type("x");
    Tap(CentreOf("Password"));
    type("aßcéf");
    // The field holds four characters, not four bytes: ß and é take two bytes each in UTF-8, and f
    // no longer fits. Backspace then has to remove both bytes of é.
    EXPECT_EQ(field.Text(), "aßcé");
    InputFeed::SetKey(Key::Backspace, true);
    Step();
    Tap(EmptySpot);
    type("x");
    EXPECT_EQ(field.Text(), "aßc");
    EXPECT_EQ(TextOf("Typed"), "***");
    EXPECT_FALSE(ObjectAt("Hint").IsActive());
}

TEST_F(UiPointerTest, AWindowOpensOnceCoversTheGameAndFadesAway) {
    Time::SetScale(0);
    WriteContent("Note.json", R"({"components": {"Window": {}, "Image": {}}})");
    const Ref<Window> window = Windows::Open("Note");
    EXPECT_EQ(window, Windows::Open("Note"));
    RunFor(0.5);
    Tap(CentreOf("Go"));
    EXPECT_EQ(clicks, "");

    Windows::CloseAll();
    Step(2);
    // Closing starts a fade, so the window outlives the call by some frames; the reference turns
    // false once it is destroyed.
    EXPECT_TRUE(window);
    RunFor(0.5);
    EXPECT_FALSE(window);
    EXPECT_EQ(Windows::Open("Nothing"), nullptr);
    EXPECT_EQ(Logged(LogLevel::Error, "Nothing"), 1);
}

} // namespace
