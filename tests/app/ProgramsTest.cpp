/*
 * Runs the built programs through a shell and checks exit codes, answers, complaints and the files
 * left behind. Shell is the shared path: it stores the input, runs a command inside the fixture's
 * temporary home, and reads back both output streams. Files made by one call are therefore there
 * for the next call of the same test, and several tests build on that order. Other helpers gather
 * setting keys from help texts and sources, so that the two can be compared, and decode the header
 * of a recording to find its length.
 */
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/content/Json.hpp"
#include "engine/core/Files.hpp"
#include "engine/storage/FolderLock.hpp"
#include "engine/storage/TemporaryFolder.hpp"
#include "support/Folders.hpp"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// The built programs, run from a shell with no display and a home of their own.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        // The code of the whole command line: in a chain joined by && it is that of the first part
        // to fail, or else of the last part.
        int exitCode;
        std::string output;
        std::string errors;
    };

    // The command goes into the shell text as it is, so it may hold pipes, links, variables and
    // redirections of its own. The parentheses make the outer redirections cover the whole chain,
    // while one written inside, such as <s.txt, wins for its own program.
    Outcome Shell(const std::string& command, const std::string& input = {}) const {
        const fs::path& here = home.Location();
        // The unnamed stream closes at the end of this statement, so the bytes are on disk before
        // the shell starts. Without input it still leaves an empty file, which the redirection
        // needs.
        std::ofstream(here / "input") << input;
        // The folder of the running test binary goes to the front of PATH, so the programs built
        // beside it are found before installed ones. The XDG variables are cleared because a value
        // inherited from the developer's session would lead the programs away from this HOME.
        const int status = std::system(
            fmt::format("cd '{0}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME XDG_CONFIG_HOME && "
                        "HOME='{0}' PATH='{1}':$PATH && ({2}) <input >output 2>errors",
                        here.string(), fs::read_symlink("/proc/self/exe").parent_path().string(), command)
                .c_str());
        // The result of std::system is a wait status, in which an exit code of 1 reads as 256 on
        // Linux; WEXITSTATUS takes the code out. Both files can be read even after a silent
        // command, since the redirections create them.
        return {WEXITSTATUS(status), *ReadFile(here / "output"), *ReadFile(here / "errors")};
    }

    // GoogleTest builds a new fixture for each test, so files are shared between the Shell calls
    // of one test but not between tests.
    TemporaryFolder home;
};

// Every file in the folder with its bytes.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    // Keyed by bare file name, without the folder. Comparing two such maps finds a file that was
    // added, removed or changed.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = *ReadFile(entry.path());
    return files;
}

// Besides the complaint itself, this checks that a refused recording has not touched the file it
// was pointed at. That is why the files are written and noted before the cases run, and compared
// after them.
TEST_F(ProgramsTest, BadInputGetsOneLineAndAFailure) {
    // Held by the test's own process until the test ends, so the programs, which are other
    // processes, find the folder taken.
    const FolderLock busy(home.Location() / "busy");
    // The commands, which a recording onto them would empty before they are read.
    const std::string script = "launch\nquit\n";
    std::ofstream(home.Location() / "s.txt") << script;
    // A save, which a recording would overwrite, and the game's other files beside it.
    ASSERT_EQ(Shell("mergehold-playtest --data-dir d").exitCode, 0);
    // Gives the a.wav case a file to link to, with content that the later comparison knows.
    std::ofstream(home.Location() / "d/analytics.jsonl") << R"({"event": "level_start", "params": {}})" << '\n';
    const std::map<std::string, std::string> saved = FilesIn(home.Location() / "d");
    // Without these two files, the cases that aim at them would say nothing about overwriting a
    // save.
    ASSERT_TRUE(saved.contains("preferences.db") && saved.contains("preferences.backup.db"));
    // Some cases lean on what Shell sets up. "input" is a plain file, so no folder can be made
    // below it. "errors" exists before ln runs, because the shell opens its redirections first, so
    // log.wav becomes a second name for the file that takes the log. A bare mergehold finds no
    // display, and its complaint names the playtest tool. Opening a pipe for writing can wait for
    // a reader without end; timeout would then exit with 124 instead of the expected 1.
    const std::pair<std::string, std::string> cases[] = {
        {"mergehold --frobnicate", "--frobnicate"},
        {"mergehold --size 10", "--size"},
        {"mergehold --set ads.availabel=true", "ads.availabel"},
        {"mergehold --set ads.videoSeconds=soon", "ads.videoSeconds"},
        {R"(mkdir -p c/mergehold && echo '{"ads": {"available": 3}}' >c/mergehold/settings.json &&
            XDG_CONFIG_HOME=$PWD/c mergehold)",
         "settings.json: bad value for the setting \"ads.available\""},
        {"mergehold --data-dir input/folder", "cannot write"},
        {"mergehold --data-dir busy", "in use"},
        {"mergehold", "mergehold-playtest"},
        {"mergehold-playtest --data-dir busy", "in use"},
        {"mergehold-playtest no-such-script", "no-such-script"},
        {"mergehold-playtest --record no/such/folder.wav", "cannot write the recording no/such/folder.wav"},
        {"mkfifo pipe.wav && timeout 20 mergehold-playtest --record pipe.wav", "pipe.wav: it cannot be rewound"},
        {"mergehold-playtest --record /dev/stdout", "/dev/stdout: the answers go to it"},
        {"ln errors log.wav && mergehold-playtest --record log.wav", "log.wav: the log goes to it"},
        {"mergehold-playtest --record s.txt s.txt", "s.txt: the commands come from it"},
        {"mergehold-playtest --record ./s.txt <s.txt", "./s.txt: the commands come from it"},
        {"ln s.txt s.wav && mergehold-playtest --record s.wav s.txt", "s.wav: the commands come from it"},
        {"ln -s s.txt link.txt && mergehold-playtest --record s.txt link.txt", "s.txt: the commands come from it"},
        // The game's files, by name in the data folder, whether or not they exist yet, and under any other name.
        {"mergehold-playtest --data-dir d --record d/preferences.db", "d/preferences.db: the game keeps it"},
        {"mergehold-playtest --data-dir d --record d/preferences.db-wal", "preferences.db-wal: the game keeps it"},
        {"mergehold-playtest --data-dir ./d --record d/../d/preferences.db.damaged", "damaged: the game keeps it"},
        {"ln d/analytics.jsonl a.wav && mergehold-playtest --data-dir d --record a.wav", "a.wav: the game keeps it"},
        {"ln -s d/preferences.backup.db b.wav && mergehold-playtest --data-dir d --record b.wav",
         "b.wav: the game keeps it"},
        {"ln -s d/consent.json c.wav && mergehold-playtest --data-dir d --record c.wav", "c.wav: the game keeps it"},
        // The player's own, which a run in a folder of its own must not spoil either.
        {"mkdir -p .local/share/mergehold && mergehold-playtest --record .local/share/mergehold/preferences.db",
         "mergehold/preferences.db: the game keeps it"},
        {"mkdir -p .config/mergehold && echo '{}' >.config/mergehold/settings.json && "
         "mergehold-playtest --record .config/mergehold/settings.json",
         "settings.json: the game keeps it"},
    };
    // The cases share one folder and run in the order of the table, so a new case needs link names
    // of its own: ln fails on a name that is already there.
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.exitCode, 1) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(complaint)) << command;
        // Exactly one line break means one complaint, with no usage text or second message after
        // it.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
    EXPECT_EQ(*ReadFile(home.Location() / "s.txt"), script);
    // Equal maps also rule out a file that a refused recording would have created in the folder,
    // for instance through the c.wav link.
    EXPECT_EQ(FilesIn(home.Location() / "d"), saved);
    EXPECT_EQ(ReadFile(home.Location() / ".config/mergehold/settings.json"), "{}\n");
    EXPECT_FALSE(fs::exists(home.Location() / ".local/share/mergehold/preferences.db"));
    // The version is spelled out here and has to change together with the program's.
    EXPECT_EQ(Shell("mergehold --version").output, "1.3.3\n");
}

// Shell clears XDG_CONFIG_HOME, so the first run shows the path derived from HOME, and the second
// shows that the variable takes precedence when it is set.
TEST_F(ProgramsTest, HelpNamesTheSettingsFileAndTheSettings) {
    const Outcome game = Shell("mergehold --help");
    EXPECT_EQ(game.exitCode, 0);
    EXPECT_THAT(game.output, HasSubstr((home.Location() / ".config/mergehold/settings.json").string()));
    EXPECT_THAT(Shell("XDG_CONFIG_HOME=/elsewhere mergehold --help").output,
                HasSubstr("/elsewhere/mergehold/settings.json"));
    EXPECT_THAT(Shell("mergehold-playtest --help").output, HasSubstr("no settings file is read"));
    // An entry with a value pins the text after the equals sign as well, while "remoteConfig.url="
    // asks only for the key and the sign.
    for (const char* setting : {"ads.available=true", "ads.videoSeconds=5", "consent.required=true",
                                "remoteConfig.url=", "debug.password=", "store.webAddress"}) {
        EXPECT_THAT(game.output, HasSubstr(setting));
    }
    // Settings of roads that the game itself never takes are known all the same.
    for (const char* setting : {"saves.scrambleKey", "build.keystorePassword", "build.aliasPassword"}) {
        EXPECT_THAT(game.output, HasSubstr(setting));
    }
    EXPECT_EQ(Shell("mergehold-playtest --set saves.scrambleKey=Turret --set build.aliasPassword=x", "quit\n").exitCode,
              0);
}

// Matches a dotted key such as ads.videoSeconds anywhere in a text. It also picks up words like
// settings.json from the help, which does no harm where the keys found need only include the
// declared ones.
const std::regex SettingKey(R"re([a-z][a-zA-Z]*\.[a-zA-Z]+)re");

// Group 0 is the whole match, and a higher number picks one capture of the pattern. A key that
// occurs several times is kept once.
std::set<std::string> KeysIn(const std::string& text, const std::regex& pattern, int group = 0) {
    std::set<std::string> keys;
    // The iterator refers to the text and the pattern without copying them, so both must outlive
    // the loop; as reference parameters they do, even when the caller passes a temporary.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
         ++match) {
        keys.insert((*match)[group]);
    }
    return keys;
}

// The key of every setting declared in the sources, read from where it is declared: the first text in a `Setting`'s
// braces, or in `Settings::Declare`.
std::set<std::string> DeclaredSettings() {
    // The first group is the opening and the second the key: from {"ads.available" they take the
    // brace and ads.available. White space between them may include a line break, so a wrapped
    // declaration is found too.
    const std::regex declaration(R"re((\{|Declare\()\s*"([a-z][a-zA-Z]*\.[a-zA-Z]+)")re");
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(SourceFolder() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = *ReadFile(entry.path());
        // A brace followed by a dotted text also occurs in ordinary lists, for example of file
        // names. Reading only the files that mention settings keeps most of those from being taken
        // for declarations.
        if (text.find("Setting<") == std::string::npos && text.find("Settings::Declare(") == std::string::npos)
            continue;
        keys.merge(KeysIn(text, declaration, 2));
    }
    return keys;
}

// Each program links every layer whole, so it knows each setting, also of a road that it never takes.
TEST_F(ProgramsTest, EveryProgramKnowsEverySettingOfTheSources) {
    const std::set<std::string> declared = DeclaredSettings();
    // Guards the scan itself. If the pattern stopped matching, the declared set would be empty,
    // and the comparison below would then pass for any help text.
    EXPECT_THAT(declared, testing::IsSupersetOf({"ads.available", "remoteConfig.url", "saves.scrambleKey",
                                                 "services.fail", "time.firstSite", "attribution.levelWonToken"}));
    for (const char* program : {"mergehold", "mergehold-playtest"}) {
        EXPECT_THAT(KeysIn(Shell(fmt::format("{} --help", program)).output, SettingKey),
                    testing::IsSupersetOf(declared))
            << program;
    }
}

// Both runs get the same commands. The first names the file as a script, and the second reads it
// as standard input, which is what counts as a terminal here.
TEST_F(ProgramsTest, AScriptStopsAtItsFirstFailureAndATerminalCarriesOn) {
    const std::string commands = "# a comment\npref CURRENT_STAGE int 7\nexpect stage > 7\nexpect stage 7 # again\n";
    const Outcome script = Shell("mergehold-playtest input", commands);
    EXPECT_EQ(script.exitCode, 1);
    EXPECT_EQ(script.output, "{\"ok\":true}\n{\"ok\":false,\"error\":\"line 3: stage is 7, expected > 7\"}\n");

    const Outcome terminal = Shell("mergehold-playtest", commands);
    EXPECT_EQ(terminal.exitCode, 0);
    EXPECT_THAT(terminal.output, testing::EndsWith("expected > 7\"}\n{\"ok\":true}\n"));
}

// The tap on settingButton comes first so that what it opens lies over startButton a second later.
// Consent and adverts are switched off to leave the tapped buttons as the only cause of a cover.
TEST_F(ProgramsTest, HiddenAndCoveredButtonsCannotBeTapped) {
    const Outcome outcome = Shell("mergehold-playtest --set consent.required=false --set ads.available=false",
                                  "launch\nuntil screen Play\nwait 1\ntap GameUI.buyGoldTowerButton\n"
                                  "tap GameUI.settingButton\nwait 1\ntap GameUI.startButton\n");
    EXPECT_THAT(outcome.output, HasSubstr("GameUI.buyGoldTowerButton is hidden"));
    EXPECT_THAT(outcome.output, HasSubstr("GameUI.startButton is covered"));
}

TEST_F(ProgramsTest, TheSameSeedPlaysTheSameGameWhetherOrNotItIsDrawn) {
    // Plays one scripted game in a folder of its own, since a used folder would carry progress
    // into the next run. The result joins the answers with the analytics file, so a difference in
    // either shows. The command in between is the one part of the script that varies.
    const auto play = [&](const std::string& folder, int seed, const std::string& between) {
        const std::string commands =
            "launch\nautoplay 2\ntap WinUI.claimButton\nwait 9\n" + between + "\nautoplay 7\nstate\nprefs\n";
        const Outcome outcome =
            Shell(fmt::format("mergehold-playtest --data-dir {} --seed {} input", folder, seed), commands);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        return outcome.output + ReadFile(home.Location() / folder / "analytics.jsonl").value();
    };
    // "wait 0" takes the place of the screenshot, so both scripts have the same number of commands
    // and of answers.
    const std::string first = play("a", 3, "wait 0");
    // Comparing inside EXPECT_TRUE keeps two long transcripts out of the failure message.
    EXPECT_TRUE(play("b", 3, "screenshot b.png") == first);
    // A different seed has to give a different game; otherwise the equality above could hold
    // simply because the seed has no effect.
    EXPECT_FALSE(play("c", 4, "wait 0") == first);
}

// The seconds of sound in a WAV file as the playtest tool writes it, after checking that its header says so.
double SecondsRecorded(const std::string& wave) {
    // 12 bytes of RIFF and WAVE, 8 + 18 of the format chunk, 8 + 4 of the fact chunk and 8 that
    // open the data chunk make 58.
    constexpr std::size_t HeaderBytes = 58;
    if (wave.size() < HeaderBytes) {
        ADD_FAILURE() << "no header";
        return 0;
    }
    // Reads a little-endian number of at most four bytes: 44 AC 00 00 in hexadecimal gives 0xAC44,
    // which is 44100. The cast to unsigned char matters where char is signed, as a byte like AC
    // would otherwise spread its sign over the higher bits.
    const auto number = [&](std::size_t offset, std::size_t size) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value |= std::uint32_t{static_cast<unsigned char>(wave[offset + i])} << 8 * i;
        }
        return value;
    };
    const std::size_t dataBytes = wave.size() - HeaderBytes;
    EXPECT_EQ(wave.substr(0, 4) + wave.substr(8, 8) + wave.substr(38, 4) + wave.substr(50, 4), "RIFFWAVEfmt factdata");
    // Sizes of the chunks, then 32-bit floats in stereo.
    const std::vector<std::uint32_t> fields{number(4, 4),  number(16, 4), number(42, 4), number(46, 4) * 8,
                                            number(54, 4), number(20, 2), number(22, 2), number(24, 4),
                                            number(28, 4), number(32, 2), number(34, 2), number(36, 2)};
    const auto size = static_cast<std::uint32_t>(dataBytes);
    // The RIFF size leaves out its own first 8 bytes, hence 58 - 8 = 50 more than the data. One
    // second of sound is 44100 * 8 = 352800 bytes, for which the field holds 352850.
    EXPECT_EQ(fields, (std::vector<std::uint32_t>{size + 50, 18, 4, size, size, 3, 2, 44100, 44100 * 8, 8, 32, 0}));
    EXPECT_EQ(dataBytes % 8, 0u);
    return static_cast<double>(dataBytes / 8) / 44100;
}

// The plain run is the reference: recording must not alter one answer. The third run adds a kill
// at the end, to show that the file is complete without an orderly quit.
TEST_F(ProgramsTest, ARecordingHoldsTheWholeRunOnTheVirtualClockAndChangesNothing) {
    const std::string tool = "mergehold-playtest --set consent.required=false --set ads.available=false";
    const std::string commands = "launch\nuntil screen Play\nwait 2\nbackground\nwait 1.5\nforeground\nwait 1\nstate\n";
    const Outcome plain = Shell(tool, commands);
    const Outcome recorded = Shell(tool + " --record a.wav", commands);
    Shell(tool + " --record b.wav", commands + "kill\n");
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    EXPECT_EQ(recorded.output, plain.output);
    const std::string wave = ReadFile(home.Location() / "a.wav").value();
    EXPECT_TRUE(ReadFile(home.Location() / "b.wav") == wave) << "a kill loses nothing, and a run is repeatable";

    // The state is the last answer, and the last opening brace finds its start as long as that
    // answer holds no nested object.
    const std::string state = recorded.output.substr(recorded.output.rfind('{'));
    EXPECT_NEAR(SecondsRecorded(wave), Json::Parse(state).Find("seconds")->Number(), 1e-3);
    // One second of stereo, 88200 floats or 352800 bytes, is copied from the end of the file. The
    // waits in the script make the recording longer than that. Copying avoids reading floats
    // through a pointer that may not be aligned for them.
    std::vector<float> lastSecond(44100 * 2);
    std::memcpy(lastSecond.data(), wave.data() + wave.size() - lastSecond.size() * 4, lastSecond.size() * 4);
    // A file full of silence would pass the checks of header and length, so the samples themselves
    // are looked at.
    EXPECT_GT(std::ranges::max(lastSecond), 0.05f) << "the music is heard";
}

TEST_F(ProgramsTest, ARecordingThatCannotGrowSaysSoOnceAndStaysWholeAndChangesNothing) {
    const std::string commands = "launch\nwait 1\nwait 1\nstate\n";
    const Outcome plain = Shell("mergehold-playtest", commands);
    // With blocks of 512 bytes the limit is 204800 bytes, about 0.58 s of sound; a shell that
    // counts in 1024 allows about 1.16 s. Either way the file is full before the two waits are
    // over. Going past the limit also raises SIGXFSZ, which by default ends a process, so the exit
    // code of 0 below shows that the tool lives through it.
    const Outcome outcome = Shell("ulimit -f 400 && mergehold-playtest --record a.wav", commands);
    // The header is checked against the real size here, so a recording that was cut short must
    // still describe itself correctly.
    const double seconds = SecondsRecorded(ReadFile(home.Location() / "a.wav").value());
    EXPECT_GT(seconds, 0.2);
    // One answer says so, in place of its "ok", and the state is the unrecorded run's.
    const std::string failure =
        fmt::format("{{\"ok\":false,\"error\":\"the recording a.wav stops at {:.2f} s: File too large\"}}\n", seconds);
    const std::size_t said = outcome.output.find(failure);
    ASSERT_NE(said, std::string::npos) << outcome.output;
    // Puts the ok back where the complaint stood. A second complaint would stay in the rest of the
    // text and break the equality.
    EXPECT_EQ(outcome.output.substr(0, said) + "{\"ok\":true}\n" + outcome.output.substr(said + failure.size()),
              plain.output);
    EXPECT_EQ(outcome.exitCode, 0);
}

TEST_F(ProgramsTest, KillSavesNothingMoreWhereQuitSavesAll) {
    // The record has its date by then, but nothing has saved it yet.
    const auto storedAfter = [&](const std::string& ending) {
        const std::string tool = "mergehold-playtest --set ads.available=false --data-dir " + ending;
        Shell(tool, "pref user_consent int 1\nlaunch\nuntil screen Play\n" + ending);
        return Shell(tool, "prefs").output;
    };
    EXPECT_THAT(storedAfter("quit"), HasSubstr("createdTimestamp"));
    // The preference set by command before the launch survives the kill, while the date does not.
    EXPECT_THAT(storedAfter("kill"), AllOf(HasSubstr("user_consent"), Not(HasSubstr("createdTimestamp"))));
    // The tool's own answers go to /dev/null, so the output is just the listing: whatever the tool
    // put under TMPDIR must be gone even after a kill.
    EXPECT_EQ(Shell("mkdir tmp && TMPDIR=$PWD/tmp mergehold-playtest >/dev/null && ls tmp", "kill").output, "");
}

// Some rounds mash over the consent form of a fresh folder rather than accept it, and some stay in the background
// long enough for the return to bring the app-open advert; the summary counts them beside the rest.
TEST_F(ProgramsTest, TheMashingSoakMeetsTheConsentFormAndTheAdvertAtAReturn) {
    const Outcome soak = Shell("mergehold-soak mashed 8 2");
    EXPECT_EQ(soak.exitCode, 0) << soak.errors;
    EXPECT_THAT(soak.output, HasSubstr("      8  passed\n"));
    EXPECT_THAT(soak.output, HasSubstr("rounds that mashed over the consent form\n"));
    EXPECT_THAT(soak.output, HasSubstr("rounds that stayed away over 10 s\n"));
    EXPECT_THAT(soak.output, HasSubstr("rounds that came back to the app-open advert\n"));
    // This round breaks the dependency check while the form holds up the launch, and the game says so by design.
    const Outcome broken = Shell("mergehold-soak mashed 1 1 793");
    EXPECT_EQ(broken.exitCode, 0) << broken.errors;
    EXPECT_THAT(broken.errors, HasSubstr("error: Remote configuration is unavailable: Missing"));
}

} // namespace
