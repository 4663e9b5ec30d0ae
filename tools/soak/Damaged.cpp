/*
 * Damages one part of a saved game or its configuration and checks that the game copes.
 * `CheckDamaged` first writes a random save, then picks one kind of damage: the database file,
 * single keys, the player's record, the settings file or the remote configuration. Each then
 * launches into battle and plays some turns through `PlayBriefly`, except where the settings are
 * refused. What cannot be read may be complained about, but errors other than those of a
 * deliberately broken service fail the round. Random choices come from the round's dice, and what
 * happened goes into its notes.
 */
#include <fstream>

#include <fmt/core.h>

#include "app/UserSettings.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "foundation/utilities/UtilityGame.hpp"
#include "playtest/ScriptedPlayer.hpp"
#include "sdk/local/ServiceFault.hpp"
#include "soak/Round.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int TurnsPlayed = 8;

// Each is a piece of JSON text: numbers at or beyond the limits of common types, values of the
// wrong type, and strings with a NUL, with bytes that are not UTF-8 or with formatting marks.
// `MutateKeys` also stores them as plain strings.
constexpr std::string_view OddTokens[] = {"-1",      "0",           "12",           "30",
                                          "101",     "2147483647",  "-2147483648",  "9223372036854775807",
                                          "1e308",   "-1e999",      "0.5",          "null",
                                          "true",    "\"\"",        "[]",           "{}",
                                          "\"nan\"", "\"\\u0000\"", "\"\xff\xfe\"", "\"{0}%s<color=\""};

constexpr std::string_view SettingsText =
    R"({"ads.available": true, "ads.videoSeconds": 5, "consent.required": true, "remoteConfig.url": "",)"
    R"( "debug": {"password": "ab"}})";

constexpr std::string_view RemoteText =
    R"({"time_inter_cooldown": 30, "time_reward_cooldown": 10, "time_app_open_ads_cooldown": 60, "segment": 1331,)"
    R"( "collapsible_banner_enabled": true, "collapsible_banner_fallback_enabled": false,)"
    R"( "collapsible_banner_interval": 20, "test_id": "a"})";

std::size_t PlaceIn(Round& round, const std::string& text) {
    return static_cast<std::size_t>(round.dice.Range(0, static_cast<int>(text.size())));
}

// Makes up to a handful of edits, each on the result of the one before. It stops early once
// nothing is left, since an edit needs a byte to start from.
std::string MutateBytes(Round& round, std::string bytes) {
    for (int count = round.dice.Range(1, 5); count > 0 && !bytes.empty(); --count) {
        // A database is mostly empty room, where a change does nothing.
        std::size_t at = PlaceIn(round, bytes);
        // The tries are limited because the bytes may all be zero.
        for (int tries = 0; tries < 20 && bytes[at] == 0; ++tries) at = PlaceIn(round, bytes);
        // Cut to what is left behind `at`, so that erasing, doubling and blanking stay within the
        // bytes.
        const std::size_t length = std::min<std::size_t>(round.dice.Range(1, 200), bytes.size() - at);
        switch (round.dice.Range(0, 8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(at, length)); break;
            case 3: bytes.replace(at, length, length, '\0'); break;
            // Flips a single bit: with bit 1, "A" (0x41) becomes "C" (0x43).
            default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << round.dice.Range(0, 8))); break;
        }
    }
    return bytes;
}

// Mostly it stays JSON, with odd values in it.
std::string MutateJson(Round& round, std::string text) {
    if (round.Chance(0.3f)) return MutateBytes(round, std::move(text));
    for (int count = round.dice.Range(1, 4); count > 0; --count) {
        const std::size_t colon = text.find(':', PlaceIn(round, text));
        // No colon follows the chosen place, so this edit is dropped and not tried again.
        if (colon == std::string::npos) continue;
        // Replaces all from the colon to the next comma or brace: `"ads.videoSeconds": 5,` can
        // become `"ads.videoSeconds":-1,`. A nested object is cut at its inner brace, so `"debug":
        // {"password": "ab"}}` can become `"debug":-1}}`, which is no longer JSON. With neither
        // sign ahead, the rest of the text goes.
        text.replace(colon + 1, text.find_first_of(",}", colon) - colon - 1, round.Pick(OddTokens));
    }
    return text;
}

void Write(const fs::path& file, std::string_view bytes) {
    // The stream is a temporary, so the file is written out and closed before the caller goes on
    // to open it.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Writes through `Preferences`, so a game has to be open. A key may get a value of another type
// than the game stores there.
void MutateKeys(Round& round) {
    static constexpr std::string_view Keys[] = {
        "CURRENT_STAGE",  "CURRENT_GOLD", "SLOT_COUNT",      "HIGHEST_TOWER_LEVEL",     "UNLOCKING_SLOT",
        "TIME_TO_UNLOCK", "REDUCED_TIME", "user_consent",    "LEFT_TIME_DOUBLE_DAMAGE", "LEFT_TIME_AUTO_MERGE",
        "SOUND_ON",       "VolumeMusic",  "LanguageSetting", "CountNumberlevel",        "count_level_1"};
    // The lowest int is written as a difference because 2147483648 does not fit an int.
    static constexpr int Ints[] = {-2147483647 - 1, -1, 0, 1, 2, 13, 30, 101, 2147483647};
    // 9.2233715e18 is the largest float below 2^63, so it still fits a 64-bit integer, while 3e38
    // does not.
    static constexpr float Floats[] = {NAN, Infinity, -Infinity, -5, 0.5f, 9.2233715e18f, 3e38f, -3e38f};
    for (int count = round.dice.Range(1, 5); count > 0; --count) {
        const std::string_view key = round.Pick(Keys);
        switch (round.dice.Range(0, 4)) {
            case 0: Preferences::SetFloat(key, round.Pick(Floats)); break;
            case 1: Preferences::SetString(key, std::string(round.Pick(OddTokens))); break;
            default: Preferences::SetInt(key, round.Pick(Ints)); break;
        }
    }
}

// Now and then a service fails as well. Answers how the errors begin that this must log.
std::vector<std::string> BreakAService(Round& round) {
    // Has to run before the launch, where these services are used. The consent case looks at the
    // stored keys after the damage, and expects no error if an answer is already there.
    if (!round.Chance(0.2f)) return {};
    if (round.Chance(0.5f)) {
        LocalServices::SetFailing(ServiceFault::DependencyCheck);
        return ErrorsOfFailing(ServiceFault::DependencyCheck);
    }
    LocalServices::SetFailing(ServiceFault::ConsentUpdate);
    if (Preferences::Has("user_consent")) return {};
    return ErrorsOfFailing(ServiceFault::ConsentUpdate);
}

// Answers how many complaints about unreadable data were logged. A broken service's are the only other errors allowed.
int PlayBriefly(Round& round, Playtest& game) {
    struct Heard {
        int complaints = 0;
        std::vector<std::string> errors;
    };
    // Shared with the listener, which the logger may keep after this function has returned.
    const auto heard = std::make_shared<Heard>();
    Logger::Listen([heard](LogLevel level, std::string_view line) {
        if (level == LogLevel::Failure) ++heard->complaints;
        if (level == LogLevel::Error) heard->errors.emplace_back(line);
    });
    // Comes after the listener is in place, so that errors from the launch onwards are heard.
    const std::vector<std::string> expected = BreakAService(round);
    LaunchIntoBattle(game);
    ScriptedPlayer player(game, PlayStyle::steady);
    for (int turn = 0; turn < TurnsPlayed; ++turn) player.TakeTurn();
    game.Settle();
    const auto begins = [](const std::string& line, const std::string& start) { return line.starts_with(start); };
    // Compares in order and in number: each error must begin as its counterpart in `expected`
    // does, and with nothing expected a single error fails the round. Complaints are only counted,
    // for the caller to judge.
    Require(std::ranges::equal(heard->errors, expected, begins), "other errors were logged than expected");
    return heard->complaints;
}

void DamageFile(Round& round) {
    const fs::path data = round.Options().dataFolder;
    const std::string bytes = MutateBytes(round, *ReadFile(data / "preferences.db"));
    Write(data / "preferences.db", bytes);
    Playtest game(round.Options());
    // Read before playing, while only opening the damaged file can have logged an error.
    const bool setAside = game.Errors() > 0;
    PlayBriefly(round, game);
    // The copy must match byte for byte. A missing one fails as well, since an empty optional
    // never equals a value.
    Require(!setAside || ReadFile(data / "preferences.damaged-1.db") == bytes, "the damaged file was not kept");
    round.notes.emplace_back(setAside ? "file: set aside" : "file: still readable");
}

void DamageKeys(Round& round) {
    Playtest game(round.Options());
    MutateKeys(round);
    // Ends this run, so that the launch in `PlayBriefly` starts from the changed keys as they were
    // stored.
    game.Quit();
    PlayBriefly(round, game);
    round.notes.emplace_back("keys");
}

void DamageRecord(Round& round) {
    Playtest game(round.Options());
    const std::string text = MutateJson(round, Preferences::GetString(UtilityGame::DataCreatePlayerObscured));
    Preferences::SetString(UtilityGame::DataCreatePlayerObscured, text);
    const bool unreadable = PlayBriefly(round, game) > 0;
    game.Quit();
    // Searches the values and not the keys, so the copy may be stored under any name. It must
    // still be the same text, as a string.
    const auto isKept = [&](const auto& stored) { return stored.second == PreferenceValue(text); };
    Require(!unreadable || std::ranges::any_of(Preferences::All(), isKept), "the damaged record was not kept");
    round.notes.emplace_back(unreadable ? "record: set aside" : "record: still readable");
}

void DamageSettings(Round& round) {
    const fs::path file = round.folder.Location() / "settings.json";
    Write(file, MutateJson(round, std::string(SettingsText)));
    Playtest game(round.Options());
    try {
        UserSettings::ApplyFile(file);
    } catch (const FatalError& refusal) {
        // Refusing the file is a good outcome if the message begins with its path; then there is
        // nothing to play. Another kind of exception is not caught here.
        Require(std::string_view(refusal.what()).starts_with(file.string()), "the refusal does not name the file");
        round.notes.emplace_back("settings: refused");
        return;
    }
    PlayBriefly(round, game);
    round.notes.emplace_back("settings: taken");
}

void DamageRemoteConfig(Round& round) {
    const fs::path file = round.folder.Location() / "remote.json";
    Write(file, MutateJson(round, std::string(RemoteText)));
    Playtest game(round.Options());
    // Set before `PlayBriefly` launches, so that the first launch already finds the damaged file.
    game.Set("remoteConfig.url=file://" + file.string());
    PlayBriefly(round, game);
    game.Quit(); // some values only count from the next launch
    PlayBriefly(round, game);
    round.notes.emplace_back("remote configuration");
}

} // namespace

void CheckDamaged(Round& round) {
    {
        // The save needs an open game, and the block closes it again: `DamageFile` reads and
        // rewrites the database before it opens a game of its own.
        const Playtest saving(round.Options());
        round.WriteRandomSave();
    }
    // The kinds listed twice are drawn more often than the two that stand once.
    static constexpr std::array Damages{DamageFile,   DamageFile,   DamageKeys,     DamageKeys,
                                        DamageRecord, DamageRecord, DamageSettings, DamageRemoteConfig};
    round.Pick(Damages)(round);
}
