/*
 * Runs playtest commands from the script that the command line names, or from standard input if it
 * names none.
 */
#include <fstream>
#include <iostream>

#include "engine/core/Errors.hpp"
#include "playtest/Commands.hpp"
#include "playtest/Playtest.hpp"

int main(int argc, char** argv) {
    return RunProgram(Program::Playtest, argc, argv, [](const CommandLine& line) {
        Playtest game(line);
        if (line.script.empty()) return RunCommands(game, std::cin, std::cout, CommandSource::Terminal);

        std::ifstream script(line.script);
        // On Linux a stream can open a directory without failing, so that is checked apart.
        if (!script || is_directory(line.script)) throw FatalError("cannot read the script " + line.script.string());
        return RunCommands(game, script, std::cout, CommandSource::Script);
    });
}
