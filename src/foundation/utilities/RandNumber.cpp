/*
 * Draws from one process-wide stream, which `Stream` seeds on first use because the optional
 * starts empty.
 */
#include "foundation/utilities/RandNumber.hpp"

#include <optional>

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"

namespace RandNumber {
namespace {

auto& stream = ProcessWide<std::optional<RandomStream>>();

RandomStream& Stream() {
    if (!stream) ResetRandom();
    return *stream;
}

} // namespace

int Random(int min, int maxExclusive) {
    return Stream().Range(min, maxExclusive);
}

float Random(float min, float max) {
    return min + Random01() * (max - min);
}

float Random01() {
    // A float holds whole numbers up to 2^24 exactly, so the top draw stays below 1.
    constexpr int Steps = 1 << 24;
    return static_cast<float>(Stream().Range(0, Steps)) / Steps;
}

void ResetRandom() {
    constexpr double TicksPerSecond = 1e7;
    // The step through 64 bits keeps the low 32 bits of a count too large for 32.
    stream.emplace(static_cast<std::uint32_t>(static_cast<std::int64_t>(Time::UnixSeconds() * TicksPerSecond)));
}
} // namespace RandNumber
