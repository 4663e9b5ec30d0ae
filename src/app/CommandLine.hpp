#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

enum class Program { Game, Playtest };

struct CommandLine {
    std::filesystem::path dataFolder;
    std::optional<glm::ivec2> size;
    std::vector<std::string> settings; // KEY=VALUE

    // The game's own.
    bool reportState = false;

    // The playtest tool's own.
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> clock;
    std::string scene;
    std::filesystem::path record;
    std::filesystem::path script;
};

// The body of `main`: reads the arguments, answers --help and --version, and otherwise calls `run`. Whatever goes
// wrong becomes one line on standard error and a failing exit code.
int RunProgram(Program program, int argc, char** argv, const std::function<int(const CommandLine&)>& run);
