/*
 * Draws reproducible random numbers from a 64-bit state that moves on with each `Next`. The game's
 * shared stream sits beside the seed it started from, and the free functions forward to it, so
 * their results depend on the order of calls.
 */
#include "engine/core/Random.hpp"

#include "engine/core/ProcessWide.hpp"

namespace {

// Kept apart from the stream, whose state moves: `Branch` gives the same result however many
// numbers were drawn. It must match the seed `game` starts from.
std::uint64_t& seeded = ProcessWide<std::uint64_t>(1);
RandomStream& game = ProcessWide<RandomStream>();

} // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Value() {
    // The top 24 bits, which a float holds exactly, over their largest value.
    return static_cast<float>(Next() >> 40) / 0xffffff;
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomStream::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, since the span of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * Pi);
    // The square root spreads points evenly by area: a quarter of them fall within half the
    // radius.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

void Random::Seed(std::uint64_t seed) {
    seeded = seed;
    game = RandomStream(seed);
}

float Random::Value() {
    return game.Value();
}

float Random::Range(float min, float max) {
    return game.Range(min, max);
}

int Random::Range(int min, int maxExclusive) {
    return game.Range(min, maxExclusive);
}

Vec2 Random::InsideUnitCircle() {
    return game.InsideUnitCircle();
}

RandomStream Random::Branch(std::uint64_t purpose) {
    // Mixed once more, so that no branch runs in step with the game's own stream.
    return RandomStream(RandomStream(seeded ^ purpose).Next());
}
