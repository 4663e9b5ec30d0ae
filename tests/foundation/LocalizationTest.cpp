/*
 * Covers the way from a device language or stored choice to a culture, and from a key to the text
 * on a label. The fixture adds a small zh-TW table to the content, and Show builds a label whose
 * text is the key that its LocalizeHelper looks up. The culture belongs to the current
 * Localization service, which labels and direct lookups share, and failed lookups are checked
 * through the log.
 */
#include "engine/device/Device.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "foundation/FoundationTypes.hpp"
#include "foundation/localization/LocalizeHelper.hpp"
#include "support/EngineTest.hpp"

using namespace Quillon::Localization;

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        RegisterFoundationTypes();
        // The key "play" is listed twice on purpose: the later value has to win, so "old" must not
        // appear on a label.
        WriteContent("Localization/zhtw/localize.json",
                     R"({"type": "LanguageData", "data": {"keys": ["play", "play"], "values": ["old", "開始"]}})");
    }

    static Label& Show(std::string_view text, TextCaseComponent textCase = TextCaseComponent::None,
                       std::string_view category = DefaultCategory) {
        Label& label = SceneObject::Create("Label").Add<Label>();
        label.SetText(text);
        LocalizeHelper& helper = label.Owner().Add<LocalizeHelper>();
        // The helper's fields are set after it was added, so tests run a Step before they expect
        // the label to show its text.
        helper.caseSelect = textCase;
        helper.category = category;
        return label;
    }
};

TEST_F(LocalizationTest, LanguagesMapToCultures) {
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(SystemLanguage::SerboCroatian), "hr");
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(SystemLanguage::ChineseTraditional), "zh-TW");
    // Hindi has no mapping of its own and falls back to "en" with a warning; Unknown takes the
    // fallback passed by the caller.
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(SystemLanguage::Hindi), "en");
    EXPECT_EQ(Locale::GetCultureInfoByLanguage(SystemLanguage::Unknown, "fr"), "fr");
    EXPECT_EQ(Logged(LogLevel::Warning, "cannot be found!"), 1);
    EXPECT_EQ(Logged(LogLevel::Warning, "is Unknown"), 1);
}

TEST_F(LocalizationTest, ThePlayerGetsEnglishUnlessTextsShipForTheirLanguage) {
    // Each row is device culture, stored setting, expected culture. A stored language that is
    // recognised beats the device even when it has no texts, so French on a zh-TW device gives
    // "en". A setting that names no language is ignored, and the device decides.
    const std::array<const char*, 3> cases[] = {
        {"zh-TW", "", "zh-TW"},    {"pt-BR", "", "en"},           {"", "", "en"}, {"en", "ChineseTraditional", "zh-TW"},
        {"zh-TW", "French", "en"}, {"zh-TW", "nonsense", "zh-TW"}};
    for (const auto& [device, stored, culture] : cases) {
        Device::SetLanguage(device);
        Preferences::SetString("LanguageSetting", stored);
        EXPECT_EQ(Locale::PlayerCulture(), culture) << device << ", " << stored;
    }
}

TEST_F(LocalizationTest, LabelsShowTheirKeysTextAndRefreshWhenEnabled) {
    const Label& play = Show("play", TextCaseComponent::UpperCase);
    const Label& missing = Show("nothing");
    Step();
    EXPECT_EQ(play.Text(), "PLAY");
    EXPECT_EQ(missing.Text(), "#localize_nothing");
    EXPECT_EQ(Logged(LogLevel::Info, "Key is not exist: localize-nothing"), 1);

    Localization& service = Localization::Current();
    // An exception from a handler must not escape SetLocalCultureInfo. The second call with the
    // same culture changes nothing, hence a single log entry.
    service.cultureInfoChanged.Connect([](Localization&) { throw std::runtime_error("swallowed"); });
    service.SetLocalCultureInfo("zh-TW");
    service.SetLocalCultureInfo("zh-TW");
    EXPECT_EQ(Logged(LogLevel::Info, "language: zh-TW"), 1);
    EXPECT_EQ(play.Text(), "PLAY");
    // A culture change alone leaves the label's old text; switching its object off and on makes
    // the helper look the key up again.
    play.Owner().SetActive(false);
    play.Owner().SetActive(true);
    EXPECT_EQ(play.Text(), "開始");
}

TEST_F(LocalizationTest, NeitherAnEmptyCategoryNorAnOddThrowReachesThePlayer) {
    const Label& label = Show("play", TextCaseComponent::None, "");
    Step();
    EXPECT_EQ(label.Text(), "#_play");
    EXPECT_EQ(Localization::Current().Get("", "play"), "");
    // One entry comes from the label and one from the direct Get, which returns an empty string
    // where the label shows a placeholder.
    EXPECT_EQ(Logged(LogLevel::Info, "Key is not exist: -play category is empty"), 2);

    Localization& service = Localization::Current();
    service.cultureInfoChanged.Connect([](Localization&) { throw 7; });
    service.SetLocalCultureInfo("zh-TW");
    EXPECT_EQ(service.LocalCultureInfo(), "zh-TW");
}

TEST_F(LocalizationTest, ATextTableThatIsWrongLeavesItsTextsMissing) {
    // With two keys and one value the whole table is rejected, so even "play", which has a value
    // at its index, stays missing.
    WriteContent("Localization/en/uneven.json",
                 R"({"type": "LanguageData", "data": {"keys": ["play", "quit"], "values": ["Play"]}})");
    WriteContent("Localization/en/garbled.json", R"({"type": "LanguageData", "data": {"keys": ["play"],)");
    for (const std::string_view category : {"uneven", "garbled"}) {
        EXPECT_EQ(Localization::Current().Get(category, "play"), "") << category;
        EXPECT_EQ(Logged(LogLevel::Info, fmt::format("Key is not exist: {0}-play Localization/en/{0}", category)), 1);
    }
    EXPECT_EQ(Logged(LogLevel::Info, "as many values as keys"), 1);
}
