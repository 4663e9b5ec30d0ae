/*
 * Reads the state of the game and gives it back as JSON for commands and expectations. A table
 * pairs field names with small read functions: State runs through the whole table, while Field
 * looks for one name and falls back to stored preferences and label texts. Screen objects are
 * found through InScene, so outside a battle the readers that use it report nothing instead of
 * bringing an object into being.
 */
#include "playtest/Observe.hpp"

#include <fmt/core.h>

#include "board/TowerManager.hpp"
#include "board/TutorialManager.hpp"
#include "engine/content/Serialize.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/waves/SpawnManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "playtest/Playtest.hpp"
#include "playtest/Targets.hpp"
#include "sdk/local/LocalServices.hpp"
#include "shell/screens/UIManager.hpp"
#include "units/UnitTower.hpp"

namespace {

constexpr std::string_view PreferencePrefix = "pref.";

// Unlike a singleton's `Instance`, this never creates one.
template <class T>
T* InScene() {
    // One cached reference for each T. The scene is searched only while the reference is empty and
    // a GameControl exists, so polling in `until` doesn't search at every frame once the object is
    // found.
    static auto& found = ProcessWide<Ref<T>>();
    if (!found && GameControl::instance) found = Scenes::Find<T>();
    return found.Get();
}

Json Word(std::string_view text) {
    return std::string(text);
}

// Visits the alternative that is stored, so a number stays a number in JSON and a string stays
// text.
Json ValueOf(const PreferenceValue& value) {
    return std::visit([](const auto& each) { return ToJson(each); }, value);
}

struct StateField {
    std::string_view name;
    Json (*read)(const Playtest&);
};

// State answers in the order of these rows. The overlay, banner and rectangle read "none" before
// launch without asking LocalServices. Seconds are rounded to thousandths, so 12.34567 shows as
// 12.346.
constexpr StateField StateFields[] = {
    {"scene", [](auto&) { return Word(Scenes::ActiveName()); }},
    {"screen", [](auto&) { return Word(Observe::ScreenState() ? EnumName(*Observe::ScreenState()) : "none"); }},
    {"battle", [](auto&) { return Word(EnumName(GameControl::State())); }},
    {"overlay", [](auto& game) { return Word(game.IsLaunched() ? LocalServices::Overlay() : "none"); }},
    {"banner", [](auto& game) { return Word(game.IsLaunched() ? LocalServices::Banner() : "none"); }},
    {"rectangle", [](auto& game) { return Word(game.IsLaunched() ? LocalServices::Rectangle() : "none"); }},
    {"stage", [](auto&) { return Json(PlayerDataPrefabs::CURRENT_STAGE()); }},
    {"gold", [](auto&) { return Json(PlayerDataPrefabs::CURRENT_GOLD()); }},
    {"slotCount", [](auto&) { return Json(PlayerDataPrefabs::SLOT_COUNT()); }},
    {"highest", [](auto&) { return Json(PlayerDataPrefabs::HIGHEST_TOWER_LEVEL()); }},
    {"board", [](auto&) { return ToJson(Observe::Levels()); }},
    {"creeps", [](auto&) { return ToJson(SpawnManager::GetActiveUnitList().size()); }},
    {"timeScale", [](auto&) { return ToJson(Time::Scale()); }},
    {"seconds", [](auto& game) { return Json(std::round(game.Seconds() * 1000) / 1000); }},
    {"message", [](auto&) { return Json(Observe::Message()); }},
    {"tutorial", [](auto&) { return Json(Observe::TutorialShows()); }},
    {"errors", [](auto& game) { return Json(game.Errors()); }},
    {"warnings", [](auto& game) { return Json(game.Warnings()); }},
    {"link", [](auto& game) { return Json(game.LastLink()); }},
};

} // namespace

Observe::Board Observe::Levels() {
    Board levels;
    levels.fill(-1);
    const auto& slots = TowerManager::SelectInfos();
    // Bounded by the shorter side: with 5 slots the other 7 entries stay -1, and slots beyond the
    // twelfth are left out.
    for (std::size_t slot = 0; slot < std::min(slots.size(), levels.size()); ++slot) {
        if (const UnitTower* unit = slots[slot].GetTower()) levels[slot] = unit->prefabID;
    }
    return levels;
}

std::optional<GameState> Observe::ScreenState() {
    const auto* screens = InScene<UIManager>();
    return screens ? std::optional(screens->CurrentState()) : std::nullopt;
}

std::string Observe::Message() {
    // The screen is checked first, because without it there would be no message object to look up
    // by name.
    if (!InScene<UIManager>() || !Targets::ObjectNamed("UIManager.messageObj").IsActive()) return {};
    return Text("UIManager.messageText");
}

bool Observe::TutorialShows() {
    const auto* tutorial = InScene<TutorialManager>();
    return tutorial && tutorial->IsShow();
}

std::string Observe::Text(std::string_view name) {
    // Searches the children too, so naming a button finds the label inside it.
    const auto* label = Targets::ObjectNamed(name).GetInChildren<Label>();
    if (!label) throw PlaytestError(fmt::format("{} has no label", name));
    return label->Text();
}

Json::Members Observe::State(const Playtest& game) {
    Json::Members state;
    for (const auto& [name, read] : StateFields) state.push_back({std::string(name), read(game)});
    return state;
}

Json Observe::StoredPreferences() {
    Json::Members stored;
    for (const auto& [key, value] : Preferences::All()) stored.push_back({key, ValueOf(value)});
    return stored;
}

Json Observe::Field(const Playtest& game, std::string_view name) {
    const auto* field = std::ranges::find(StateFields, name, &StateField::name);
    // State fields are tried first, so a label can't hide one of them.
    if (field != std::end(StateFields)) return field->read(game);
    // With gold marked at 150 and now at 230 this gives 80; spending makes it negative.
    if (name == "gained") return PlayerDataPrefabs::CURRENT_GOLD() - game.markedGold;
    if (name.starts_with(PreferencePrefix)) {
        const auto stored = Preferences::All().find(name.substr(PreferencePrefix.size()));
        // A key that was never stored gives a JSON null, not an error, so its absence can be
        // expected as well.
        return stored == Preferences::All().end() ? Json() : ValueOf(stored->second);
    }
    // A name with neither a dot nor a slash is taken for a misspelt field and refused here;
    // UIManager.messageText, with its dot, goes on to be read as a label.
    if (name.find_first_of("./") == std::string_view::npos) throw PlaytestError(fmt::format("no field \"{}\"", name));
    return Text(name);
}
