#include <chrono>
#include <csignal>
#include <fstream>
#include <semaphore>
#include <thread>
#include <utility>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/FolderLock.hpp"
#include "engine/storage/PreferenceFile.hpp"
#include "engine/storage/Preferences.hpp"
#include "support/EngineTest.hpp"
#include "support/FullDisk.hpp"
#include "support/NoHardLinks.hpp"

namespace {

class StorageTest : public EngineTest {
protected:
    StorageTest() { UseDataFolder(); }

    std::filesystem::path File(const std::string& name) const { return options.dataFolder / name; }

    // A value too large for the full disks below, saved as a frame that asks for a flush would save it.
    void SaveLarge(const std::string& key, char fill) {
        Preferences::SetString(key, std::string(100'000, fill));
        Preferences::Flush();
        Step();
        engine->WaitForSaves();
    }

    // More than the database keeps in memory, so that damage under it is found.
    static inline const std::string LargeText = std::string(4'000'000, 'x');

    // The good copy at stage 12 and stage 13 in the file. The large text is in `part`, the file or its log, which is
    // then damaged.
    void SaveAndDamage(const std::string& part = "preferences.db") {
        const bool inLog = part == "preferences.db-wal";
        if (!inLog) Preferences::SetString("text", LargeText);
        Preferences::SetInt("stage", 12);
        Relaunch();
        if (inLog) Preferences::SetString("text", LargeText);
        Preferences::SetInt("stage", 13);
        Preferences::Flush();
        Step();
        engine->WaitForSaves();
        std::fstream(File(part)).seekp(100'000) << std::string(LargeText.size() - 200'000, '\0');
    }

    // The text filled with `fill` and a newer stage, a pause and a later stage: the next launch has them all.
    void PauseAfterDamage(char fill) {
        SaveAndDamage();
        Preferences::SetString("text", std::string(LargeText.size(), fill));
        Preferences::SetInt("stage", 14);
        Application::SetPaused(PauseCause::Background, true);
        Step();
        EXPECT_EQ(Preferences::Saving(), Preferences::SavingState::FileDamaged);
        Application::SetPaused(PauseCause::Background, false);
        Preferences::SetInt("stage", 15);
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("stage"), 15);
        EXPECT_TRUE(Preferences::GetString("text") == std::string(LargeText.size(), fill));
        EXPECT_EQ(Preferences::Saving(), Preferences::SavingState::Sound);
        EXPECT_EQ(Logged(LogLevel::Failure, "has been damaged"), 1);
        EXPECT_EQ(Logged(LogLevel::Failure, "is damaged ("), 1);
        EXPECT_EQ(Logged(LogLevel::Failure, "cannot be saved"), 0);
    }

    // Runs `play` in a process of its own, which is killed `milliseconds` after `play` first calls `ready`.
    void KillDuring(int milliseconds, const std::function<void(std::function<void()> ready)>& play) {
        engine.reset();
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            Relaunch();
            play([&] { close(std::exchange(channel[1], -1)); });
            pause();
        }
        close(channel[1]);
        char none = 0;
        EXPECT_EQ(read(channel[0], &none, 1), 0);
        close(channel[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Relaunch();
    }

    // Runs `play` in a process of its own, which ends at once after the `step`th change to the folder that it makes
    // after calling `watch`; then launches here. Answers whether the process was ended so.
    bool KillAtStep(int step, const std::function<void(std::function<void()> watch)>& play) {
        engine.reset();
        const pid_t child = fork();
        if (child == 0) {
            play([step] {
                PreferenceFile::WatchSteps([step, taken = 0]() mutable {
                    if (++taken == step) raise(SIGKILL);
                });
            });
            std::_Exit(EXIT_SUCCESS);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)) << "step " << step;
        Relaunch();
        return killed;
    }

    void EmptyTheFolder() {
        engine.reset();
        std::filesystem::remove_all(options.dataFolder);
    }
};

TEST_F(StorageTest, ValuesKeepTheirTypesAcrossLaunches) {
    const PreferenceMap written{{"int", -7}, {"float", 200.f}, {"text", std::string("1\0é", 4)}, {"it's", "0"}};
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 200);
    Preferences::SetString("text", std::get<std::string>(written.at("text")));
    Preferences::SetString("it's", "0");
    Preferences::SetInt("gone", 1);
    Relaunch();
    Preferences::Delete("gone");
    Relaunch();
    EXPECT_EQ(Preferences::All(), written);
    EXPECT_EQ(Preferences::GetInt("float", 5), 5);
}

TEST_F(StorageTest, AnUnflushedWriteIsSavedWithinASecond) {
    KillDuring(0, [&](const auto& ready) {
        Preferences::SetInt("gold", 5);
        RunFor(1);
        engine->WaitForSaves();
        ready();
    });
    EXPECT_EQ(Preferences::GetInt("gold"), 5);
}

TEST_F(StorageTest, AKillLeavesWholeFrames) {
    for (int round = 0; round < 12; ++round) {
        const int before = Preferences::GetInt("a");
        KillDuring(round * 2, [&](const auto& ready) {
            for (int frame = before + 1;; ++frame) {
                Preferences::SetInt("a", frame);
                Preferences::Flush();
                Preferences::SetString("z", std::string(20'000, 'x') + std::to_string(frame));
                Step();
                engine->WaitForSaves();
                ready();
            }
        });
        EXPECT_GT(Preferences::GetInt("a"), before);
        EXPECT_EQ(Preferences::GetString("z").substr(20'000), std::to_string(Preferences::GetInt("a")));
    }
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheGoodCopyTakesOver) {
    Preferences::SetInt("stage", 12);
    int round = 0;
    for (const std::string& damage : {std::string(9000, 'x'), std::string()}) {
        engine.reset();
        std::ofstream(File("preferences.db")) << damage;
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("stage"), 12);
        EXPECT_EQ(ReadFile(File(fmt::format("preferences.damaged-{}.db", ++round))), damage);
    }

    engine.reset();
    std::ofstream(File("preferences.db")) << "not a database";
    std::ofstream(File("preferences.backup.db")) << "nor is this";
    Relaunch();
    EXPECT_TRUE(Preferences::All().empty());
    EXPECT_EQ(ReadFile(File("preferences.damaged-4.db")), "nor is this");
    EXPECT_EQ(Logged(LogLevel::Failure, "is damaged"), 4);
}

TEST_F(StorageTest, TheGoodCopyTakesOverOnAFullDiskToo) {
    Preferences::SetInt("stage", 12);
    engine.reset();
    std::ofstream(File("preferences.db")) << "not a database";
    {
        const FullDisk full(0);
        Relaunch();
    }
    EXPECT_EQ(Preferences::GetInt("stage"), 12);
    EXPECT_EQ(ReadFile(File("preferences.damaged-1.db")), "not a database");
    EXPECT_EQ(Logged(LogLevel::Failure, "is damaged"), 1);

    Preferences::SetInt("stage", 13);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("stage"), 13);
}

TEST_F(StorageTest, ADamagedLogLosesNothingThatTheGoodCopyHas) {
    KillDuring(0, [&](const auto& ready) {
        Preferences::SetInt("stage", 12);
        Application::SetPaused(PauseCause::Background, true);
        Step();
        std::ofstream(File("preferences.db-wal")) << std::string(9000, 'x');
        ready();
    });
    EXPECT_EQ(Preferences::GetInt("stage"), 12);
}

TEST_F(StorageTest, DamageDuringPlayStaysOutOfTheGoodCopy) {
    // More than the database keeps in memory.
    const std::string text(4'000'000, 'x');
    Preferences::SetString("text", text);
    Relaunch();
    std::fstream(File("preferences.db")).seekp(100'000) << std::string(text.size() - 200'000, '\0');
    Relaunch();
    EXPECT_TRUE(Preferences::GetString("text") == text);
    EXPECT_EQ(Logged(LogLevel::Failure, "is damaged"), 1);
    EXPECT_EQ(Logged(LogLevel::Failure, "has been damaged"), 1) << "found at quit";
}

// The good copy is renewed at a pause and at quit, when the live file may be found damaged.
TEST_F(StorageTest, DamageFoundAtAPauseLeavesAGoodCopyAsNewAsTheValues) {
    PauseAfterDamage('x');
}

TEST_F(StorageTest, DamageFoundByACommitLeavesAGoodCopyAsNewAsTheValues) {
    PauseAfterDamage('y'); // a new text frees the damaged pages of the old one
}

TEST_F(StorageTest, OnceTheFileIsFoundDamagedWhatAFrameWritesIsInTheGoodCopyWithinASecond) {
    KillDuring(0, [&](const auto& ready) {
        SaveAndDamage();
        Preferences::SetString("text", std::string(LargeText.size(), 'y'));
        Preferences::SetInt("stage", 14);
        Preferences::Flush();
        Step();
        engine->WaitForSaves();
        Preferences::SetInt("stage", 15);
        RunFor(1);
        engine->WaitForSaves();
        ready();
    });
    EXPECT_EQ(Preferences::GetInt("stage"), 15);
    EXPECT_TRUE(Preferences::GetString("text") == std::string(LargeText.size(), 'y'));
    EXPECT_EQ(Logged(LogLevel::Failure, "is damaged ("), 1);
}

enum class Found { AtAPause, ByACommit };
enum class Ending { Quit, Kill };

struct DamageCase {
    const char* name;
    const char* part;
    const char* setAside; // the name that the part is kept under
    Found found;
    Ending ending;
};

constexpr DamageCase DamageCases[] = {
    {"FileAtAPauseThenQuit", "preferences.db", "preferences.damaged-1.db", Found::AtAPause, Ending::Quit},
    {"FileAtAPauseThenKill", "preferences.db", "preferences.damaged-1.db", Found::AtAPause, Ending::Kill},
    {"FileByACommitThenQuit", "preferences.db", "preferences.damaged-1.db", Found::ByACommit, Ending::Quit},
    {"FileByACommitThenKill", "preferences.db", "preferences.damaged-1.db", Found::ByACommit, Ending::Kill},
    {"LogAtAPauseThenQuit", "preferences.db-wal", "preferences.damaged-1.db-wal", Found::AtAPause, Ending::Quit},
    {"LogAtAPauseThenKill", "preferences.db-wal", "preferences.damaged-1.db-wal", Found::AtAPause, Ending::Kill},
    {"LogByACommitThenQuit", "preferences.db-wal", "preferences.damaged-1.db-wal", Found::ByACommit, Ending::Quit},
    {"LogByACommitThenKill", "preferences.db-wal", "preferences.damaged-1.db-wal", Found::ByACommit, Ending::Kill},
};

void PrintTo(const DamageCase& which, std::ostream* out) {
    *out << which.name;
}

class StorageDamageTest : public StorageTest, public testing::WithParamInterface<DamageCase> {};

// Found at a pause, the game goes on a stage further; found by a commit, the run ends as soon as that commit returns.
// Either way the launches after it have the newest values, and the damaged part is kept as it was found.
TEST_P(StorageDamageTest, EveryLaunchAfterTheDamageHasTheNewestValues) {
    const DamageCase& which = GetParam();
    const bool byACommit = which.found == Found::ByACommit;
    const std::string text(LargeText.size(), byACommit ? 'y' : 'x');
    const auto play = [&](const std::function<void()>& ready) {
        Preferences::SetInt("gone", 1);
        SaveAndDamage(which.part);
        Preferences::Delete("gone");
        Preferences::SetInt("stage", 14);
        if (byACommit) {
            Preferences::SetString("text", text); // a new text frees the damaged pages of the old one
        } else {
            Application::SetPaused(PauseCause::Background, true);
            Step();
            Application::SetPaused(PauseCause::Background, false);
            Preferences::SetInt("stage", 15);
        }
        Preferences::Flush();
        Step();
        engine->WaitForSaves();
        EXPECT_EQ(Preferences::Saving(), Preferences::SavingState::FileDamaged);
        ready();
    };
    if (which.ending == Ending::Kill) {
        KillDuring(0, play);
    } else {
        play([] {});
        Relaunch();
    }
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(Preferences::GetInt("stage"), byACommit ? 14 : 15);
        EXPECT_TRUE(Preferences::GetString("text") == text);
        EXPECT_FALSE(Preferences::Has("gone"));
        Relaunch();
    }
    EXPECT_EQ(Logged(LogLevel::Failure, "is damaged ("), 1);
    EXPECT_EQ(Logged(LogLevel::Failure, "has been damaged"), which.ending == Ending::Quit ? 1 : 0);
    const std::optional<std::string> kept = ReadFile(File(which.setAside));
    EXPECT_TRUE(kept && kept->substr(100'000, 1000) == std::string(1000, '\0')) << which.setAside;
}

INSTANTIATE_TEST_SUITE_P(, StorageDamageTest, testing::ValuesIn(DamageCases),
                         [](const auto& info) { return info.param.name; });

// What a kill leaves when it comes while a launch sets the damaged file aside, the good copy now in its place.
TEST_F(StorageTest, AMarkOfDamageWithoutAGoodCopyLeavesTheFileInUse) {
    Preferences::SetInt("stage", 12);
    engine.reset();
    std::filesystem::remove(File("preferences.backup.db"));
    std::ofstream{File("preferences.db.damaged")};
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("stage"), 12);
    EXPECT_FALSE(std::filesystem::exists(File("preferences.damaged-1.db")));
    EXPECT_FALSE(std::filesystem::exists(File("preferences.db.damaged")));
}

// The mark goes before the good copy that it speaks for: the damaged log may be dropped without a word, and the file
// without it is older than the copy.
TEST_F(StorageTest, AKillAtAnyStepOfFindingTheFileDamagedLeavesItToBeSetAside) {
    std::vector<int> stages;
    for (bool killed = true; killed;) {
        EmptyTheFolder();
        killed = KillAtStep(static_cast<int>(stages.size()) + 1, [&](const auto& watch) {
            Relaunch();
            SaveAndDamage("preferences.db-wal");
            watch();
            Preferences::SetInt("stage", 14);
            Application::SetPaused(PauseCause::Background, true);
            Step();
        });
        stages.push_back(Preferences::GetInt("stage"));
        const std::optional<std::string> log = ReadFile(File("preferences.damaged-1.db-wal"));
        EXPECT_TRUE(log && log->substr(100'000, 1000) == std::string(1000, '\0')) << "step " << stages.size();
        EXPECT_EQ(Logged(LogLevel::Failure, "found so by the last run"), std::ssize(stages));
    }
    // The mark alone leaves the copy from before the damage; the copy written after it has the newest values.
    EXPECT_THAT(stages, testing::ElementsAre(12, 14, 14));
}

struct SetAsideCase {
    const char* name;
    bool markedByTheLastRun; // else the damage is found at launch
};

void PrintTo(const SetAsideCase& which, std::ostream* out) {
    *out << which.name;
}

class StorageSetAsideTest : public StorageTest, public testing::WithParamInterface<SetAsideCase> {};

// Where the disk is full and hard links are refused, a launch sets the damaged file aside all the same, and a kill at
// any step of that leaves the next launch to finish it: the good copy takes over, the damaged file and its log are kept
// whole under one new name, and nothing is taken for a game thrown away.
TEST_P(StorageSetAsideTest, AKillAtAnyStepOfSettingAsideOnAFullDiskWithoutLinksLosesNothing) {
    const bool marked = GetParam().markedByTheLastRun;
    const std::string log(9000, 'x');
    int step = 1;
    for (bool killed = true; killed; ++step) {
        EmptyTheFolder();
        Relaunch();
        Preferences::SetInt("stage", 11);
        engine.reset();
        // Marked, the file is set aside unopened, so an older game that reads well stands for the damage.
        const std::string damaged = marked ? *ReadFile(File("preferences.db")) : "not a database";
        Relaunch();
        Preferences::SetInt("stage", 12);
        engine.reset();
        std::ofstream(File("preferences.db")) << damaged;
        if (marked) {
            std::ofstream(File("preferences.db-wal")) << log;
            std::ofstream{File("preferences.db.damaged")};
        }
        killed = KillAtStep(step, [&](const auto& watch) {
            const NoHardLinks noLinks;
            const FullDisk full(0);
            watch();
            Relaunch();
        });
        EXPECT_EQ(Preferences::GetInt("stage"), 12) << "step " << step;
        EXPECT_EQ(ReadFile(File("preferences.damaged-1.db")), damaged) << "step " << step;
        EXPECT_EQ(ReadFile(File("preferences.damaged-1.db-wal")), marked ? std::optional(log) : std::nullopt);
        for (const char* absent : {"preferences.damaged-2.db", "preferences.backup.db.old", "preferences.db.damaged"}) {
            EXPECT_FALSE(std::filesystem::exists(File(absent))) << absent << " at step " << step;
        }
        Logged(LogLevel::Failure, "is damaged");
    }
    EXPECT_GE(step, 5) << "the steps were not all watched";
}

INSTANTIATE_TEST_SUITE_P(, StorageSetAsideTest,
                         testing::Values(SetAsideCase{"MarkedByTheLastRun", true},
                                         SetAsideCase{"FoundAtLaunch", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(StorageTest, AFullDiskIsReportedOnceAndRetried) {
    {
        const FullDisk full(50'000);
        SaveLarge("first", 'x');
        SaveLarge("second", 'x');
        EXPECT_EQ(Preferences::Saving(), Preferences::SavingState::Failing);
    }
    EXPECT_EQ(Logged(LogLevel::Failure, "cannot be saved"), 1);

    SaveLarge("third", 'x');
    EXPECT_EQ(Preferences::Saving(), Preferences::SavingState::Sound);
    Relaunch();
    EXPECT_EQ(Preferences::All().size(), 3u);
}

TEST_F(StorageTest, OfTwoValuesThatWaitedOnAFullDiskTheNewerIsSaved) {
    {
        const FullDisk full(50'000);
        SaveLarge("key", 'a');
        SaveLarge("key", 'b');
    }
    ASSERT_EQ(Logged(LogLevel::Failure, "cannot be saved"), 1);
    Relaunch();
    EXPECT_EQ(Preferences::GetString("key"), std::string(100'000, 'b'));
}

TEST_F(StorageTest, ANewerValueHandedOverDuringAFailingCommitIsTheOneSaved) {
    // The writer says that its commit failed before it takes the changes back; here it waits until a newer value is
    // handed over.
    struct Turns {
        std::binary_semaphore failed{0}, handedOver{0};
        bool met = false;
    };
    const auto turns = std::make_shared<Turns>();
    Logger::Listen([turns](LogLevel, std::string_view line) {
        if (line.find("cannot be saved") == std::string_view::npos || std::exchange(turns->met, true)) return;
        turns->failed.release();
        turns->handedOver.acquire();
    });
    {
        const FullDisk full(50'000);
        Preferences::SetInt("stage", 2);
        Preferences::SetString("large", std::string(100'000, 'x'));
        Preferences::Flush();
        Step();
        ASSERT_TRUE(turns->failed.try_acquire_for(std::chrono::seconds(30))) << "the failure is not logged as expected";
        Preferences::SetInt("stage", 3);
        Preferences::Flush();
        Step();
        turns->handedOver.release();
    }
    ASSERT_EQ(Logged(LogLevel::Failure, "cannot be saved"), 1);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("stage"), 3);
    EXPECT_EQ(Preferences::GetString("large").size(), 100'000u);
}

TEST_F(StorageTest, AFolderInUseOrUnwritableIsRefused) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([&] { FolderLock{options.dataFolder}; }, ThrowsMessage<FatalError>(HasSubstr("in use")));
    EXPECT_THAT([&] { FolderLock{File("preferences.db/inside")}; },
                ThrowsMessage<FatalError>(HasSubstr("cannot write")));
}

} // namespace
