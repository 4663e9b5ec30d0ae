#pragma once

#include <string>

// A random identifier in the standard 36-character form. It is no secret, and it leaves the game's own random
// numbers alone. Main thread only.
std::string NewUuid();
