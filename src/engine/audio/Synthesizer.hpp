#pragma once

#include <vector>

struct Recipe;

// Left and right interleaved, at `Sounds::SampleRate`. The same recipe gives the same samples, on any thread.
std::vector<float> Synthesize(const Recipe& recipe);
