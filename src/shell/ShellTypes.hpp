#pragma once

// The components and assets of the shell and of every layer below it.
void RegisterShellTypes();
