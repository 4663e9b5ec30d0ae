/*
 * Turns the arguments into a `CommandLine`, passes it to the caller's `run`, and maps each outcome
 * to an exit code. `RunProgram` declares the options that suit the program, then parses and runs
 * inside one try block, so that a bad argument and a failure of the run itself end in the same
 * kind of report. The settings part of the help comes from a callback, so its list is put together
 * when the help is printed.
 */
#include "app/CommandLine.hpp"

#include <csignal>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Folders.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/ParseNumber.hpp"
#include "engine/core/Setting.hpp"

namespace {

constexpr int ShortestSide = 90;
constexpr int LongestSide = 4096;
constexpr std::int64_t LatestClock = 253'402'300'799; // the end of the year 9999
constexpr std::size_t HelpWidth = 100;

// Cuts at the first `x`: "1280x720" gives 1280 and 720. Without an `x` the whole text is read as
// the width, and the height stays empty, which the check below rejects.
glm::ivec2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = ParseNumber<int>(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : ParseNumber<int>(text.substr(cross + 1));
    // The smaller side is held against the lower bound and the larger against the upper, which
    // covers both: 90x4096 passes, 89x200 and 200x4097 do not. The tests for a missing number must
    // come first, as the values are read after them.
    if (!width || !height || std::min(*width, *height) < ShortestSide || std::max(*width, *height) > LongestSide) {
        throw FatalError(
            fmt::format("--size takes WxH, each from {} to {}, not \"{}\"", ShortestSide, LongestSide, text));
    }
    return {*width, *height};
}

// What a player may set; the other declared settings are for a publisher or for testing.
constexpr std::pair<std::string_view, std::string_view> PlayerSettings[] = {
    {"ads.available=true", "false: every advert load fails"},
    {"ads.videoSeconds=5", "the length of a rewarded video, in seconds"},
    {"consent.required=true", "false: no consent form, and the play log is written without asking"},
    {"remoteConfig.url=", "an https:, http: or file: address of a flat JSON object of remote values"},
    {"debug.password=", "the debug window's two characters; while empty, nothing unlocks it"},
};

std::string SettingsHelp(Program program) {
    std::string help =
        program == Program::Game
            ? fmt::format("Settings come from {}, such as {{\"ads.available\": false}}, then from --set:\n",
                          Folders::UserSettingsFile().string())
            : "Settings come from --set alone; no settings file is read:\n";
    // Starts from all keys and strikes out those described to players, so a newly declared setting
    // turns up in the second list without a change here.
    std::vector<std::string> others = Settings::Keys();
    for (const auto& [assignment, meaning] : PlayerSettings) {
        fmt::format_to(std::back_inserter(help), "  {:<24}{}\n", assignment, meaning);
        std::erase(others, assignment.substr(0, assignment.find('=')));
    }
    help += "For a publisher or for testing:";
    // The heading is already on this line, so the keys after it have less room than those on later
    // lines.
    std::size_t lineLength = help.size() - help.rfind('\n');
    for (const std::string& key : others) {
        // At a length of 90 a key of 10 characters still fits and one of 11 starts a new line.
        if (lineLength + key.size() > HelpWidth) {
            help += "\n ";
            lineLength = 1;
        }
        help += ' ' + key;
        lineLength += key.size() + 1;
    }
    return help;
}

// The options keep references into `line`, which must therefore live until the parse is done.
void DeclareOptions(CLI::App& app, Program program, CommandLine& line) {
    app.set_version_flag("--version", std::string(Application::Version()));
    app.add_option("--data-dir", line.dataFolder, "Where saves and logs live")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { line.size = ParseSize(text); }, "The picture's size")
        ->type_name("WxH");
    // One value for each --set, which may be repeated. Otherwise a vector option would also take
    // the words that follow it, such as the playtest's script.
    app.add_option("--set", line.settings, "Overrides a setting")->type_name("KEY=VALUE")->allow_extra_args(false);
    // The game returns before the playtest's options are declared, so the parser rejects them
    // there as unknown.
    if (program == Program::Game) {
        app.add_flag("--report-state", line.reportState,
                     "Prints a line of JSON whenever the scene, the screen, the battle or the overlay changes");
        return;
    }

    app.add_option("--seed", line.seed, "Seeds the random numbers")->type_name("N");
    // The empty description keeps the range out of the help text.
    app.add_option("--clock", line.clock, "The date at launch")
        ->type_name("UNIX_SECONDS")
        ->check(CLI::Range(std::int64_t{0}, LatestClock).description(""));
    app.add_option("--scene", line.scene, "Launches into this scene in place of the loading scene")->type_name("NAME");
    app.add_option("--record", line.record, "Writes what the speakers would play to a WAV file")->type_name("FILE");
    app.add_option("script", line.script, "Commands, one a line; without it they come from standard input")
        ->type_name("FILE");
}

} // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<int(const CommandLine&)>& run) {
    // A closed pipe or a file size limit shows as a failed write, which the game survives.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    const bool isGame = program == Program::Game;
    CLI::App app(isGame ? "A merge and tower-defence game." : "Plays Mergehold without a window, on a virtual clock.",
                 isGame ? "mergehold" : "mergehold-playtest");
    CommandLine line;
    DeclareOptions(app, program, line);
    app.footer([program] { return SettingsHelp(program); });
    try {
        app.parse(argc, argv);
        return run(line);
    } catch (const CLI::Success& answered) {
        // The library reports --help and --version as exceptions. This handler must stand before
        // the general one, which would catch them too and call them failures.
        return app.exit(answered);
    } catch (const std::exception& error) {
        // Parse errors also end here and not in `app.exit`, so they share the one-line form and
        // the exit code of all other failures.
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}
