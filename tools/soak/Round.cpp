/*
 * Prepares a round's save and brings the game to a known point. WriteRandomSave draws the stage
 * first and derives the levels and later tutorial flags from it, so that they fit together. The
 * launch helpers step the game until what they wait for shows, and throw through Require when that
 * takes too long.
 */
#include "soak/Round.hpp"

#include <algorithm>

#include "engine/storage/Preferences.hpp"
#include "foundation/GameUtils.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "player_state/record/DataCreatePlayer.hpp"
#include "playtest/Observe.hpp"
#include "playtest/Targets.hpp"
#include "sdk/local/LocalServices.hpp"
#include "services/Segments.hpp"

using namespace PlayerDataPrefabs;

namespace {

constexpr double LongestStart = 30;
constexpr int TopLevel = 29;

} // namespace

CommandLine Round::Options() const {
    return {.dataFolder = folder.Location() / "data", .seed = seed};
}

void Round::WriteRandomSave() {
    // The early stages, with their tutorials and gates, get more than their share.
    const int stage = dice.Range(1, Chance(0.3f) ? 8 : GameUtils::MAX_LEVEL + 1);
    // The base grows with the stage in whole levels and up to 3 come on top. At the last stage
    // that could make 29 + 3, which is cut back to 29.
    const int highest = std::min(dice.Range(0, 4) + stage * TopLevel / GameUtils::MAX_LEVEL, TopLevel);
    SET_CURRENT_STAGE(stage);
    SET_HIGHEST_TOWER_LEVEL(highest);
    SET_SLOT_COUNT(dice.Range(GameUtils::START_UNLOCK_SLOT, GameUtils::BOARD_SLOT_COUNT + 1));
    // Draws the exponent, so small and large sums are equally common: from 10 to about 2 million.
    SET_CURRENT_GOLD(static_cast<std::int64_t>(std::pow(10.f, dice.Range(1.f, 6.3f))));
    SET_LEFT_TIME_AUTO_MERGE(Chance(0.3f) ? dice.Range(1, 200) : 0);
    SET_LEFT_TIME_DOUBLE_DAMAGE(Chance(0.3f) ? dice.Range(1, 100) : 0);
    if (Chance(0.8f)) Preferences::SetInt("user_consent", 1);

    DataCreatePlayer record;
    record.testSegment = Chance(0.5f) ? Segment1330::Id : Segment1331::Id;
    record.isPassTutorial = true;
    // A save at stage 6 has this tutorial behind it but not the next one.
    record.isPassTutorialFrenzy = stage > 5;
    record.isPassTutorialAutoMerge = stage > 6;
    // Reads the count set above, so units go only into unlocked slots. With highest at 3, a draw
    // of 5 gives -2, which is raised to 0.
    for (int slot = 0; slot < SLOT_COUNT(); ++slot) {
        if (Chance(0.7f)) record.slots.push_back({std::max(highest - dice.Range(0, 6), 0), slot});
    }
    UtilityGame::SaveUserData(record);
}

void Round::NoteOnce(std::string note) {
    if (std::ranges::count(notes, note) == 0) notes.push_back(std::move(note));
}

// The text becomes the what() that is printed beside the seed of the failed round.
void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

std::vector<std::string> ErrorsOfFailing(ServiceFault fault) {
    switch (fault) {
        case ServiceFault::DependencyCheck:
            return {"Analytics is unavailable: ", "Remote configuration is unavailable: "};
        case ServiceFault::ConsentUpdate: return {"OnConsentInfoUpdated === Error: "};
        default: return {};
    }
}

void LaunchIntoBattle(Playtest& game) {
    game.Launch();
    while (!Observe::ScreenState()) {
        Require(game.Seconds() < LongestStart, "the game does not start");
        if (LocalServices::Overlay() != "none") {
            for (const char* button : {"Consent.accept", "Ad.close"}) {
                if (const auto point = Targets::TryReach(button)) game.Tap(*point);
            }
        }
        // Looks again because a tap may already have brought the battle scene, and another step
        // would go past its first frame.
        if (!Observe::ScreenState()) game.Step();
    }
}

void LaunchIntoConsentForm(Playtest& game) {
    game.Launch();
    while (LocalServices::Overlay() != "consent") {
        Require(game.Seconds() < LongestStart, "the consent form does not show");
        game.Step();
    }
}
