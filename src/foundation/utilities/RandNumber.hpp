#pragma once

// Draws from a generator of its own, seeded from the calendar, which leaves the game's sequence alone.
// Upper ends are excluded.
namespace RandNumber {
int Random(int min, int maxExclusive);
float Random(float min, float max);
float Random01();
void ResetRandom();
} // namespace RandNumber
