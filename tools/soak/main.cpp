/*
 * Spreads the rounds of one check over several processes and adds up their notes. Each child
 * writes to its own file in a shared temporary folder, and the parent counts equal lines after all
 * children have ended. A round that throws is reported and the next seed follows, while a crash
 * costs only the rounds that child had left.
 */
#include <csignal>
#include <fstream>
#include <map>
#include <span>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/ParseNumber.hpp"
#include "soak/Round.hpp"

namespace {

using Check = void (*)(Round&);

// Writes one line for every note of every round.
bool RunRounds(Check check, int firstSeed, int endSeed, int stride, std::ofstream notes) {
    bool allPassed = true;
    for (int seed = firstSeed; seed < endSeed; seed += stride) {
        Round round(seed);
        try {
            check(round);
            round.notes.emplace_back("passed");
        } catch (const std::exception& error) {
            fmt::print(stderr, "seed {} failed: {}\n", seed, error.what());
            // Replaces whatever the round had noted, so a failed round counts once, as a failure,
            // and in no other total.
            round.notes = {"FAILED"};
            allPassed = false;
        }
        // std::endl flushes each line, so the notes of finished rounds survive a later crash of
        // the process.
        for (const std::string& note : round.notes) notes << note << std::endl;
    }
    return allPassed;
}

void PrintTotals(const std::filesystem::path& folder) {
    std::map<std::string, int> totals;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream notes(file.path());
        for (std::string note; std::getline(notes, note);) ++totals[note];
    }
    for (const auto& [note, count] : totals) fmt::print("{:7}  {}\n", count, note);
}

} // namespace

int main(int argc, char** argv) {
    const std::map<std::string_view, Check> checks{
        {"killed", CheckKilled}, {"mashed", CheckMashed}, {"damaged", CheckDamaged}};
    const std::span arguments(argv + 1, argv + argc);
    const auto number = [&](std::size_t i) {
        // A missing argument counts as 1, and one that does not parse becomes 0, which the check
        // below turns away.
        return i < arguments.size() ? ParseNumber<int>(arguments[i]).value_or(0) : 1;
    };
    const int rounds = number(1);
    const int processes = number(2);
    const int firstSeed = number(3);
    if (arguments.empty() || !checks.contains(arguments[0]) || std::min({rounds, processes, firstSeed}) < 1) {
        fmt::print(stderr, "usage: mergehold-soak killed|mashed|damaged [ROUNDS [PROCESSES [FIRST_SEED]]]\n");
        return EXIT_FAILURE;
    }

    // A write past the file size limit then fails with an error instead of killing the process.
    // Children inherit this, so it comes before the fork.
    std::signal(SIGXFSZ, SIG_IGN);
    const TemporaryFolder notes;
    for (int i = 0; i < processes; ++i) {
        if (fork() != 0) continue;
        // Seeds are dealt out in turn: 10 rounds from seed 1 over 3 processes give the first one
        // 1, 4, 7 and 10, and the second 2, 5 and 8.
        const bool passed = RunRounds(checks.at(arguments[0]), firstSeed + i, firstSeed + rounds, processes,
                                      std::ofstream(notes.Location() / std::to_string(i)));
        // Ends the child without destroying main's locals, so the shared notes folder is left to
        // the parent.
        std::exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    int succeeded = 0;
    for (int status = 0; wait(&status) > 0;) {
        if (status == 0) ++succeeded;
        if (WIFSIGNALED(status)) fmt::print(stderr, "a process crashed with signal {}\n", WTERMSIG(status));
    }
    PrintTotals(notes.Location());
    // A fork that failed adds no success either, so it too makes the run fail.
    return succeeded == processes ? EXIT_SUCCESS : EXIT_FAILURE;
}
