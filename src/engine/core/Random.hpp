#pragma once

#include <cstdint>

#include "engine/core/Math.hpp"

// A small generator that gives the same numbers on every platform. Decoration (particles, noise) owns one of its
// own, so that what is drawn never changes how a battle goes.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint64_t Next();
    // In [0, 1], both ends included.
    float Value();
    float Range(float min, float max);
    // The upper end is excluded; an empty range gives `min`.
    int Range(int min, int maxExclusive);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state;
};

// The game's one seeded source. Main thread only.
namespace Random {
void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int maxExclusive);
Vec2 InsideUnitCircle();
// A stream of its own that the seed decides, one for each `purpose`, for a draw that must leave the game's numbers as
// they are.
RandomStream Branch(std::uint64_t purpose);
} // namespace Random
