#include "engine/core/ProcessWide.hpp"

#include <vector>

namespace {

// Never destroyed, so the variables outlive every other static.
std::vector<std::function<void()>>& Resets() {
    static auto* resets = new std::vector<std::function<void()>>;
    return *resets;
}

} // namespace

void ProcessState::Reset() {
    const auto resets = Resets();
    for (auto reset = resets.rbegin(); reset != resets.rend(); ++reset) (*reset)();
}

void ProcessState::AtReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}
