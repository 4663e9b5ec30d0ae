/*
 * Fills in the template of a version 4 UUID with digits from a random stream of its own, which is
 * seeded from the clock on first use.
 */
#include "sdk/Uuid.hpp"

#include <bit>
#include <optional>

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"

namespace {

auto& stream = ProcessWide<std::optional<RandomStream>>();

} // namespace

std::string NewUuid() {
    if (!stream) stream.emplace(std::bit_cast<std::uint64_t>(Time::UnixSeconds()));
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : text) {
        if (digit == 'x') digit = "0123456789abcdef"[stream->Range(0, 16)];
        // The standard allows only 8, 9, a or b here. No digit written by the line above is a 'y',
        // so none is replaced twice.
        if (digit == 'y') digit = "89ab"[stream->Range(0, 4)];
    }
    return text;
}
