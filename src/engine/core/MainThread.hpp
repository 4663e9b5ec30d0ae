#pragma once

#include <functional>

namespace MainThread {
// From any thread: `work` runs at the start of the next game frame, in the order posted.
void Post(std::function<void()> work);
bool IsCurrent();

// For the frame loop.
void Adopt();
void RunPosted();
} // namespace MainThread
