/*
 * Checks two components that do their work as soon as they are added or instantiated, so the tests
 * set the screen size or the build flag first and read the result without a step in between.
 * AdjustCamera turns the screen's shape into a camera size and position, and LoggerStatus applies
 * the debug flag of a BuildConfig to the log and a panel.
 */
#include "engine/device/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Resources.hpp"
#include "foundation/FoundationTypes.hpp"
#include "foundation/startup/AdjustCamera.hpp"
#include "foundation/startup/BuildConfig.hpp"
#include "support/EngineTest.hpp"

using StartupComponentsTest = EngineTest;

TEST_F(StartupComponentsTest, TheCameraIsFittedByTheRoundedAspect) {
    const struct {
        int width, height;
        float aspect, size;
        Vec3 position;
    } cases[] = {{1080, 1920, 1.78f, 5.5f, {9.5f, 17, 8}},
                 {1536, 2048, 1.33f, 5.5f, {9.5f, 17, 8}},
                 {1080, 2340, 2.17f, 7.22f},
                 {1080, 2400, 2.22f, 5.11f},
                 {800, 1280, 1.6f, 5.11f},
                 {1440, 2960, 2.06f, 6.66f}};
    for (const auto& fit : cases) {
        Screen::SetSize(fit.width, fit.height);
        const Camera& camera = SceneObject::Create("Eye").Add<Camera>();
        camera.Owner().Add<AdjustCamera>();
        EXPECT_EQ(AdjustCamera::Aspect(), fit.aspect);
        EXPECT_EQ(camera.orthographicSize, fit.size) << fit.aspect;
        EXPECT_EQ(camera.Owner().LocalPosition(), fit.position) << fit.aspect;
    }

    // Taller screens than any in the table see as much width as the tallest there, 1080x2400, and more above and below.
    for (const auto& [width, height] : {std::pair{420, 1300}, {1080, 2700}, {1080, 2408}}) {
        Screen::SetSize(width, height);
        const Camera& camera = SceneObject::Create("Eye").Add<Camera>();
        camera.Owner().Add<AdjustCamera>();
        EXPECT_NEAR(2 * camera.orthographicSize * static_cast<float>(width) / static_cast<float>(height),
                    2 * 5.11f / 2.22f, 1e-5f)
            << height;
    }
}

TEST_F(StartupComponentsTest, TheDebugFlagSwitchesTheLogAndTheWarningPanel) {
    RegisterFoundationTypes();
    WriteContent("Build.json", R"({"type": "BuildConfig"})");
    WriteContent("Status.json", R"({
        "components": {"LoggerStatus": {"useBuildConfigSettings": true, "buildConfig": "Build", "warningPopup": "#Panel"}},
        "children": [{"name": "Panel", "active": false}]})");
    for (const bool debug : {true, false}) {
        // The flag is set on the loaded asset that LoggerStatus refers to, before the object is
        // instantiated. The panel is inactive in the template, so only the debug pass has to
        // switch it on.
        Resources::Load<BuildConfig>("Build")->IS_DEBUG = debug;
        EXPECT_EQ(Instantiate(*Resources::Load<SceneObject>("Status")).Child(0).IsActive(), debug);
        EXPECT_EQ(Logger::IsOutputEnabled(), debug);
    }

    WriteContent("Leaky.json", R"({"type": "BuildConfig", "KEYSTORE_PASS": "x"})");
    // A build configuration that carries this field must be refused on loading.
    EXPECT_THROW(Resources::LoadObject("Leaky"), ContentError);
}
