#pragma once

#include <iosfwd>

class Playtest;

enum class CommandSource { Script, Terminal };

// Carries out one command a line and answers each with a line of JSON; docs/playtest.md lists them. A script stops at
// its first failure; at a terminal only `quit` ends the reading. Returns the exit code.
int RunCommands(Playtest& game, std::istream& commands, std::ostream& answers, CommandSource source);
