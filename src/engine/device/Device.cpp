/*
 * Keeps what the host reports about the machine in one shared state and answers the game from it.
 * `IsReachable` takes the first that applies: the override, then yes if no network is required,
 * then the last look at the network interfaces.
 */
#include "engine/device/Device.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace {

constexpr double NetworkPollSeconds = 1;

struct DeviceState {
    std::string language;
    std::function<bool(const std::string&)> linkOpener;
    std::optional<bool> reachabilityOverride;
    bool needsNetwork = false;
    bool hasNetwork = false;
    // Real time starts at 0, so the first question that depends on the network looks at once.
    double nextNetworkPoll = 0;
};

DeviceState& state = ProcessWide<DeviceState>();

// Whether some interface other than loopback is up and has an address.
bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        // An interface can be listed without an address, and the pointer is then null.
        const bool hasAddress =
            each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
        found = hasAddress && (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

} // namespace

const std::string& Device::Language() {
    return state.language;
}

void Device::SetLanguage(std::string tag) {
    state.language = std::move(tag);
}

bool Device::IsReachable() {
    if (state.reachabilityOverride) return *state.reachabilityOverride;
    if (!state.needsNetwork) return true;
    // Real time also passes while the game is paused, and stands still within a frame. After a
    // look at 12.3 seconds, the answer is reused until 13.3.
    if (Time::RealNow() >= state.nextNetworkPoll) {
        state.hasNetwork = HasNetwork();
        state.nextNetworkPoll = Time::RealNow() + NetworkPollSeconds;
    }
    return state.hasNetwork;
}

void Device::RequireNetwork() {
    state.needsNetwork = true;
}

void Device::OverrideReachability(std::optional<bool> reachable) {
    state.reachabilityOverride = reachable;
}

void Device::OpenLink(const std::string& url) {
    // With no opener set, a link ends in the same warning as one that the opener refuses.
    if (!state.linkOpener || !state.linkOpener(url)) LogWarning("The link {} cannot be opened", url);
}

void Device::SetLinkOpener(std::function<bool(const std::string&)> opener) {
    state.linkOpener = std::move(opener);
}
