/*
 * Hands the registration of the game's types to the shell layer.
 */
#include "app/GameTypes.hpp"

#include "shell/ShellTypes.hpp"

void RegisterGameTypes() {
    RegisterShellTypes();
}
