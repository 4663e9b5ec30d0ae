/*
 * Reads commands a line at a time, carries them out on the game and answers in JSON. RunCommands
 * wraps a line in a Call, Run finds the command in the table and checks that it fits the launch
 * state, and the handler then takes its words from the Call in order and may fill in an answer.
 * Handlers report trouble by throwing PlaytestError, which RunCommands turns into the error of the
 * answer. Game, words and answer travel together in the Call, so handlers share no other state
 * here.
 */
#include "playtest/Commands.hpp"

#include <cstdlib>
#include <iostream>

#include <fmt/core.h>

#include "engine/content/EnumNames.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/ParseNumber.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Input.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/ui/widgets/InputField.hpp"
#include "foundation/GameUtils.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "playtest/Expectation.hpp"
#include "playtest/Observe.hpp"
#include "playtest/Playtest.hpp"
#include "playtest/ScriptedPlayer.hpp"
#include "playtest/Targets.hpp"
#include "playtest/Words.hpp"

namespace {

// Seconds on the game's own clock that `until` waits when the command names no limit.
constexpr double DefaultPatience = 120;

// One command being carried out. What it has answered stays in the answer even if it then fails.
struct Call {
    Playtest& game;
    Words words;
    Json::Members answer;

    // Takes a word that has to be the final one. End runs before the word is handed back, so
    // surplus words are dealt with before the caller acts on it.
    std::string_view Last(std::string_view what) {
        const std::string_view word = words.Next(what);
        words.End();
        return word;
    }
};

// The type can't be deduced from the word, so callers name it. A failed parse becomes a
// PlaytestError and thereby an ordinary error answer.
template <class Number>
Number NumberIn(std::string_view word) {
    const auto number = ParseNumber<Number>(word);
    if (!number) throw PlaytestError(fmt::format("\"{}\" is not a number of that kind", word));
    return *number;
}

// The type decides how the value is read: a string takes the whole rest of the line, spaces
// included, while a number must be a single last word. The flush comes before the type is checked,
// so it happens even when the type is then refused.
void WritePreference(Call& call) {
    const std::string_view key = call.words.Next("a key");
    const std::string_view type = call.words.Next("int, float or string");
    Preferences::Flush();
    if (type == "string") return Preferences::SetString(key, std::string(call.words.Rest()));
    if (type == "int") return Preferences::SetInt(key, NumberIn<int>(call.Last("a number")));
    if (type == "float") return Preferences::SetFloat(key, NumberIn<float>(call.Last("a number")));
    throw PlaytestError("expected int, float or string");
}

void Wait(Call& call) {
    const double seconds = call.words.NextSeconds();
    call.words.End();
    call.game.Wait(seconds);
}

void RunUntil(Call& call) {
    // The expectation takes its own words first, and what is left can only be the patience. In
    // `until gold >= 200 30` it takes three words and leaves 30 seconds.
    const Expectation expectation(call.words);
    const double patience = call.words.AtEnd() ? DefaultPatience : call.words.NextSeconds();
    call.words.End();
    const double deadline = call.game.Seconds() + patience;
    // Tested before the first step, so a condition that already holds costs no game time. It is
    // also tested before the deadline, so one that comes true on the very last step still passes.
    while (!expectation.Holds(call.game)) {
        if (call.game.Seconds() >= deadline) {
            throw PlaytestError(fmt::format("after {} s, {}", patience, expectation.Complaint(call.game)));
        }
        call.game.Step();
    }
}

// Looks once and never steps the game; `until` is the form that waits.
void Expect(Call& call) {
    const Expectation expectation(call.words);
    call.words.End();
    if (!expectation.Holds(call.game)) throw PlaytestError(expectation.Complaint(call.game));
}

void ExpectUnreachable(Call& call) {
    const std::string_view target = call.Last("a target");
    // Looked up for its own sake: a misspelt name has to fail here, because below it is success
    // when nothing can be reached.
    Targets::ObjectNamed(target);
    if (Targets::TryReach(target)) throw PlaytestError(fmt::format("{} can be tapped", target));
}

void Where(Call& call) {
    const Vec2 point = Targets::Locate(call.Last("a target"));
    // The casts cut off the fraction, so 412.7 is answered as 412.
    call.answer = {{"x", static_cast<int>(point.x)}, {"y", static_cast<int>(point.y)}};
}

void Drag(Call& call) {
    const Vec2 from = Targets::Reach(call.words.Next("a target"));
    const std::string_view to = call.Last("a second target");
    Targets::Locate(to); // a wrong name must not leave the pointer down
    call.game.Press(from);
    // Located again because the press may have shifted the layout since the check above.
    call.game.Glide(Targets::Locate(to));
    call.game.Release();
}

// Taps the field, erases what it holds and types one character a frame.
void Type(Call& call) {
    const std::string_view name = call.words.Next("an input field");
    const Ref<InputField> field = Targets::ObjectNamed(name).Get<InputField>();
    if (!field) throw PlaytestError(fmt::format("{} is not an input field", name));
    call.game.Tap(Targets::Reach(name));
    // The count is fixed before erasing starts. If the text holds characters of several bytes,
    // size() exceeds their number, and the surplus presses meet an empty field.
    for (std::size_t left = field->Text().size(); left > 0; --left) {
        InputFeed::SetKey(Key::Backspace, true);
        InputFeed::SetKey(Key::Backspace, false);
        call.game.Step(2);
    }
    // With no text after the name this loop is skipped, and the command just clears the field.
    for (std::string_view text = call.words.Rest(); !text.empty();) {
        // UTF-8 continuation bytes have 10 as their top bits, so they are kept with the byte
        // before them. For "é", bytes C3 A9, A9 & C0 is 80 and the length becomes 2; cutting
        // between them would feed half a character.
        std::size_t length = 1;
        while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
        InputFeed::Type(text.substr(0, length));
        text.remove_prefix(length);
        call.game.Step();
    }
    call.game.Step();
}

void SetBackground(Call& call, bool background) {
    Application::SetPaused(PauseCause::Background, background);
    // Lets a frame run under the new pause state before the command is answered.
    call.game.Step();
}

void SetNetwork(Call& call) {
    const std::string_view state = call.Last("on or off");
    // Checked first, because the comparison below would take any other word for off.
    if (state != "on" && state != "off") throw PlaytestError("expected on or off");
    Device::OverrideReachability(state == "on");
    // The command is also allowed before launch, when there is no running game to step.
    if (call.game.IsLaunched()) call.game.Step();
}

void Autoplay(Call& call) {
    const int stage = NumberIn<int>(call.words.Next("a stage"));
    if (stage < 1 || stage > GameUtils::MAX_LEVEL) throw PlaytestError("there is no such stage");
    // ParseEnum yields an optional, so the default is wrapped in one too, and an unknown style
    // arrives as an empty value.
    const auto style = call.words.AtEnd() ? PlayStyle::steady : ParseEnum<PlayStyle>(call.Last("a style"));
    if (!style) throw PlaytestError("the styles are steady, videos, nomerge and idle");

    const PlayReport report = ScriptedPlayer(call.game, *style).PlayThrough(stage);
    call.answer = {{"defeats", report.defeats},
                   {"mostTries", report.mostTries},
                   {"seconds", std::round(report.seconds)},
                   {"maxGold", report.maxGold},
                   {"lostStages", Json::Array(report.lostStages.begin(), report.lostStages.end())}};
    // Thrown only now, so that a failed run still reports its defeats, tries and gold.
    if (!report.failure.empty()) throw PlaytestError(report.failure);
}

enum class When { Stopped, Launched, Always };
// For Nothing, Run itself rejects extra words; with Arguments the handler has to consume its words
// and check for the end.
enum class Takes { Nothing, Arguments };

struct Command {
    std::string_view name;
    When when;
    Takes takes;
    // A plain function pointer, so lambdas in the table can't capture; whatever they need must
    // come through the Call.
    void (*run)(Call&);
};

using enum When;
using enum Takes;

// The search takes the first match, so names must be unique. A new command needs just a row here,
// with the launch state it depends on.
constexpr Command CommandTable[] = {
    {"pref", Stopped, Arguments, WritePreference},
    {"set", Always, Arguments, [](Call& call) { call.game.Set(std::string(call.words.Rest())); }},
    {"launch", Stopped, Nothing, [](Call& call) { call.game.Launch(); }},
    {"wait", Always, Arguments, Wait},
    {"until", Launched, Arguments, RunUntil},
    {"expect", Always, Arguments, Expect},
    {"unreachable", Launched, Arguments, ExpectUnreachable},
    {"tap", Launched, Arguments, [](Call& call) { call.game.Tap(Targets::Reach(call.Last("a target"))); }},
    {"press", Launched, Arguments, [](Call& call) { call.game.Press(Targets::Reach(call.Last("a target"))); }},
    {"move", Launched, Arguments, [](Call& call) { call.game.MoveTo(Targets::Locate(call.Last("a target"))); }},
    {"release", Launched, Nothing, [](Call& call) { call.game.Release(); }},
    {"drag", Launched, Arguments, Drag},
    {"type", Launched, Arguments, Type},
    {"text", Launched, Arguments,
     [](Call& call) {
         call.answer = {{"text", Observe::Text(call.Last("a label"))}};
     }},
    {"where", Launched, Arguments, Where},
    {"mark", Always, Nothing, [](Call& call) { call.game.markedGold = PlayerDataPrefabs::CURRENT_GOLD(); }},
    {"background", Launched, Nothing, [](Call& call) { SetBackground(call, true); }},
    {"foreground", Launched, Nothing, [](Call& call) { SetBackground(call, false); }},
    {"network", Always, Arguments, SetNetwork},
    {"state", Always, Nothing, [](Call& call) { call.answer = Observe::State(call.game); }},
    {"prefs", Always, Nothing,
     [](Call& call) {
         call.answer = {{"prefs", Observe::StoredPreferences()}};
     }},
    {"screenshot", Launched, Arguments, [](Call& call) { call.game.Screenshot(call.words.Path()); }},
    {"autoplay", Launched, Arguments, Autoplay},
    {"quit", Always, Nothing, [](Call& call) { call.game.Close(); }},
    {"kill", Always, Nothing, [](Call&) {}}, // carried out once it has been answered
};

void Run(std::string_view name, Call& call) {
    const auto* command = std::ranges::find(CommandTable, name, &Command::name);
    if (command == std::end(CommandTable)) throw PlaytestError(fmt::format("unknown command \"{}\"", name));
    // Picks the state that is wrong at the moment. Once launched that is Stopped, so `launch` is
    // refused; before it is Launched, so `tap` is. Always equals neither and passes.
    if (command->when == (call.game.IsLaunched() ? Stopped : Launched)) {
        throw PlaytestError(
            fmt::format("{} only works {} launch", name, command->when == Stopped ? "before" : "after"));
    }
    if (command->takes == Nothing) call.words.End();
    command->run(call);
}

} // namespace

int RunCommands(Playtest& game, std::istream& commands, std::ostream& answers, CommandSource source) {
    const bool isScript = source == CommandSource::Script;
    std::string line;
    // Blank lines are counted although they get no answer, so the number in an error matches the
    // script.
    for (int number = 1; std::getline(commands, line); ++number) {
        Call call{game, Words(line)};
        if (call.words.AtEnd()) continue;
        const std::string_view name = call.words.Next("a command");
        std::string error;
        // Only PlaytestError becomes an answer; any other exception leaves this function.
        try {
            Run(name, call);
        } catch (const PlaytestError& failure) {
            error = failure.what();
        }
        const bool quit = error.empty() && name == "quit";
        // After a successful quit the game has been closed, so there is nothing to settle.
        if (!quit) game.Settle();
        // The command has run to its end all the same, as it would have without a recording.
        if (const std::string stopped = game.TakeRecordingFailure(); !stopped.empty()) {
            error += (error.empty() ? "" : "; ") + stopped;
        }
        const bool failed = !error.empty();
        Json::Members answer{{"ok", !failed}};
        if (failed) answer.push_back({"error", (isScript ? fmt::format("line {}: ", number) : "") + error});
        answer.insert(answer.end(), call.answer.begin(), call.answer.end());
        // endl flushes, so whoever waits for the answer has it before the next command is read.
        answers << Json(std::move(answer)).Dump() << std::endl;

        if (failed && isScript) return EXIT_FAILURE;
        // Comes after the flush above, so that the answer is out before the game is killed.
        if (!failed && name == "kill") game.Kill();
        if (quit && !isScript) break;
        // A script may go on after quit, for example with another launch, so the game is made
        // ready again.
        if (quit) game.Prepare();
    }
    game.Finish();
    return EXIT_SUCCESS;
}
