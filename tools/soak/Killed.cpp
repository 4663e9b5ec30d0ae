#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "board/TowerManager.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/storage/Preferences.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "player_state/record/DataCreatePlayer.hpp"
#include "playtest/ScriptedPlayer.hpp"
#include "soak/Masher.hpp"

using namespace std::chrono_literals;

namespace {

// On the game's clock, which a busy machine slows down along with the game and its writer.
constexpr double OldestAllowedSeconds = 2;
constexpr double SavedWithinSeconds = 1;

struct Progress {
    std::int64_t gold = 0;
    int stage = 0;
    Observe::Board board{};

    bool operator==(const Progress&) const = default;

    // From the units that stand in the scene, not from the record. One in hand counts for the slot it came from.
    static Progress Live() {
        Progress now{PlayerDataPrefabs::CURRENT_GOLD(), PlayerDataPrefabs::CURRENT_STAGE()};
        now.board.fill(-1);
        for (const SlotTDInfo& unit : TowerManager::Occupancy()) now.board.at(unit.slotIndex) = unit.towerLevel;
        return now;
    }
};

const char* Doing() {
    if (Application::IsPausedBy(PauseCause::Overlay)) return "killed under an advert";
    if (TowerManager::IsAutoMerging()) return "killed in an automatic merge";
    return TowerManager::GetDragNDropTower() ? "killed in a drag" : "killed at another moment";
}

// What the doomed process went through, in memory that outlives it.
struct Diary {
    struct Entry {
        Progress progress;
        double gameSeconds; // since when it was held
    };

    std::array<Entry, 20'000> entries;
    std::atomic<std::size_t> count = 0;
    std::atomic<const char*> doing = "";
    // The game's clock at the latest frame.
    std::atomic<double> gameSeconds = 0;
    // The latest entry that is known to have been saved.
    std::atomic<std::size_t> saved = 0;
    std::atomic<bool> diskFull = false;

    void Write() {
        const Progress now = Progress::Live();
        if (count == 0 || entries[count - 1].progress != now) {
            entries.at(count) = {now, Time::RealNow()};
            ++count;
        }
        doing = Doing();
        gameSeconds = Time::RealNow();
    }

    void NoteSavedUpTo(double gameSeconds) {
        while (saved + 1 < count && entries[saved + 1].gameSeconds <= gameSeconds) ++saved;
    }

    bool HeldAtOrAfter(const Progress& progress, double gameMoment) const {
        for (std::size_t i = count; i-- > 0;) {
            if (entries[i].progress == progress) return true;
            if (entries[i].gameSeconds <= gameMoment) break;
        }
        return false;
    }
};

auto SharedDiary() {
    void* memory = mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(memory != MAP_FAILED, "no shared memory");
    return std::shared_ptr<Diary>(new (memory) Diary, [](Diary* diary) { munmap(diary, sizeof(Diary)); });
}

struct Fate {
    // At full speed two seconds hold so many states that the time limit says little. So some rounds run in real time,
    // and some let the disk catch up after every turn and are held to the game's clock.
    bool realTime;
    bool waitsForDisk;
    bool diskFills;
};

// Saves all there is to save; from then on every write fails.
void FillDisk(Playtest& game, Diary& diary) {
    Preferences::Flush();
    game.Settle();
    diary.Write();
    const rlimit noRoom{};
    setrlimit(RLIMIT_FSIZE, &noRoom);
    diary.NoteSavedUpTo(game.Seconds());
    diary.diskFull = true;
}

[[noreturn]] void PlayUntilKilled(Round& round, Fate fate, Diary& diary) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        Playtest game(round.Options());
        round.WriteRandomSave();
        game.Quit();
        LaunchIntoBattle(game);
        diary.Write();
        Application::OnOverlayFrame().Connect([&](float seconds) {
            diary.Write();
            if (fate.realTime) std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
        });

        ScriptedPlayer player(game, PlayStyle::videos);
        Masher masher(game, round);
        const int turnsWithRoom = fate.diskFills ? round.dice.Range(5, 60) : -1;
        for (int turn = 0;; ++turn) {
            if (turn == turnsWithRoom) FillDisk(game, diary);
            if (round.Chance(0.9f)) {
                player.TakeTurn();
            } else {
                masher.Act();
            }
            if (fate.waitsForDisk && !diary.diskFull) {
                game.Settle();
                diary.NoteSavedUpTo(game.Seconds() - SavedWithinSeconds);
            }
        }
    } catch (const std::exception& error) {
        LogFailure("{}", error.what());
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void CheckKilled(Round& round) {
    const bool realTime = round.Chance(0.1f);
    const Fate fate{realTime, round.Chance(0.5f), !realTime && round.Chance(0.1f)};
    const auto diary = SharedDiary();
    const pid_t child = fork();
    Require(child >= 0, "cannot fork");
    if (child == 0) PlayUntilKilled(round, fate, *diary);

    while (diary->count == 0 || (fate.diskFills && !diary->diskFull)) {
        Require(waitpid(child, nullptr, WNOHANG) == 0, "the game ended by itself");
        std::this_thread::sleep_for(1ms);
    }
    const int delay = round.dice.Range(0, 300'000);
    if (realTime) {
        // Counted on the game's clock, so that a busy machine does not kill the round before it has played that long.
        const double killAt = diary->entries[0].gameSeconds + 3 + delay * 10e-6;
        while (diary->gameSeconds < killAt) {
            Require(waitpid(child, nullptr, WNOHANG) == 0, "the game ended by itself");
            std::this_thread::sleep_for(1ms);
        }
    } else {
        std::this_thread::sleep_for(delay * 1us);
    }
    const double killedAt = diary->gameSeconds;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended by itself");

    Playtest game(round.Options());
    LaunchIntoBattle(game);
    Require(game.Errors() == 0, "the relaunch logged an error");
    // At full speed the game's clock runs far ahead of the disk, and the kill comes before the game has run two
    // seconds by any clock, so only a round in real time is held to a time.
    const double savedAt = diary->entries[diary->saved].gameSeconds;
    const double oldest = realTime ? std::max(savedAt, killedAt - OldestAllowedSeconds) : savedAt;
    Require(
        diary->HeldAtOrAfter(Progress::Live(), oldest),
        fmt::format("the relaunch found a state that is too old or never was: {}", Json(Observe::State(game)).Dump()));

    round.notes.emplace_back(diary->doing);
    if (realTime) round.notes.emplace_back("played in real time");
    if (fate.diskFills) round.notes.emplace_back("played on a full disk");
}
