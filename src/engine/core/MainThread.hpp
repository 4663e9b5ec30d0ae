#pragma once

#include <functional>

namespace MainThread {
// From any thread: `work` runs at the start of the next game frame, in the order posted.
void Post(std::function<void()> work);
bool IsCurrent();

// For the engine. Adopting the calling thread drops whatever an earlier run left posted.
void Adopt();
void RunPosted();
} // namespace MainThread
