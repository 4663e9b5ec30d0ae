/*
 * Serves configuration values in layers. Fetch has the worker download a set and hands it back to
 * the main thread as `fetched`, Activate turns that into `active` and saves it, and the getters
 * look in `active` and then in `defaults`. The value drawn for the A/B test has a map and a file
 * of its own, so it survives whether or not it was ever activated. The maps are touched on the
 * main thread alone and the worker gets copies, so they need no lock.
 */
#include "sdk/local/LocalRemoteConfig.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Setting.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Web.hpp"
#include "engine/scene/Resources.hpp"
#include "sdk/Uuid.hpp"
#include "sdk/local/LocalSupport.hpp"
#include "sdk/local/RemoteDraw.hpp"

using namespace LocalServices;
using Values = LocalRemoteConfig::Values;

namespace {

constexpr float TimeoutSeconds = 3;
constexpr std::size_t MaxBodyBytes = 256 << 10;
constexpr std::int64_t ThrottleSeconds = 60 * 60;

constexpr std::uint64_t DrawBranch = 0x5e9e47; // its own branch of the seeded random numbers

// Empty is allowed too: it selects the local draw in place of a download.
bool IsAddress(const std::string& url) {
    return url.empty() || url.starts_with("https://") || url.starts_with("http://") || url.starts_with("file:");
}

const Setting<std::string> Url{"remoteConfig.url", "", IsAddress};

bool IsOnAnotherMachine(std::string_view url) {
    if (!url.starts_with("http")) return false;
    std::string_view host = url.substr(url.find("//") + 2);
    host = host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find_first_of(":/?#"));
    return host != "localhost" && host != "127.0.0.1" && host != "[::1]";
}

// Empty unless it is an object of texts, numbers and booleans.
std::optional<Values> Flatten(const Json& json) {
    const auto* members = json.As<Json::Members>();
    if (!members) return std::nullopt;
    Values values;
    for (const auto& [key, value] : *members) {
        const auto* text = value.As<std::string>();
        // `As` gives a pointer, so this tests for the type and a value of false passes. One null,
        // list or nested object rejects the whole set.
        if (!text && !value.IsNumber() && !value.As<bool>()) return std::nullopt;
        // Numbers and booleans become their JSON text, such as "3" or "true", which GetLong and
        // GetBool read back.
        values[key] = text ? *text : value.Dump();
    }
    return values;
}

std::optional<Values> Download(const std::string& url) {
    // No address counts as a success with no values, to which Fetch then adds the drawn one.
    if (url.empty()) return Values{};
    const WebResponse response = Web::Fetch({url, TimeoutSeconds, MaxBodyBytes});
    std::string problem = response.error;
    try {
        if (response.Succeeded()) {
            if (auto values = Flatten(Json::Parse(response.body))) return values;
            problem = "not a flat object";
        }
    } catch (const JsonError& error) {
        problem = error.what();
    }
    LogWarning("The remote configuration cannot be used: {}", problem);
    return std::nullopt;
}

} // namespace

// Members are initialised in the order of their declaration, so both paths must stay declared
// ahead of the maps read from them. A missing or damaged file gives an empty map.
LocalRemoteConfig::LocalRemoteConfig()
    : file(DataFile(DataFiles::RemoteConfig)),
      drawnFile(DataFile(DataFiles::RemoteSegment)),
      drawn(Flatten(Recall(drawnFile)).value_or(Values{})),
      active(Flatten(Recall(file)).value_or(Values{})) {
    if (IsOnAnotherMachine(Url.Get())) Device::RequireNetwork();
}

std::string LocalRemoteConfig::DrawOnceAndKeep(const RemoteDraw& draw) {
    const auto kept = drawn.find(draw.key);
    // A kept value that content no longer lists is drawn anew: "b" stays while the choices are "a"
    // and "b", but not once they are "a" and "c".
    if (kept != drawn.end() && std::ranges::count(draw.choices, kept->second) > 0) return kept->second;
    // The choices must not be empty. Three of them give an index from 0 to 2.
    const int choice = Random::Branch(DrawBranch).Range(0, static_cast<int>(draw.choices.size()));
    std::string value = draw.choices[static_cast<std::size_t>(choice)];
    drawn.insert_or_assign(draw.key, value);
    // Ahead of the fetch that serves it, so that no later launch of this folder draws another.
    Json::Members stored;
    for (const auto& [key, text] : drawn) stored.push_back({key, text});
    worker.Post([file = drawnFile, stored] { Remember(file, stored); });
    return value;
}

// Replaces the earlier defaults as a whole. They are stored as text, 5 as "5" and true as "true",
// so the getters treat them like served values.
void LocalRemoteConfig::SetDefaults(const Defaults& values, std::function<void()> onStored) {
    defaults.clear();
    for (const auto& [key, value] : values) {
        defaults.emplace(key, std::visit([](auto plain) { return fmt::format("{}", plain); }, value));
    }
    MainThread::Post(std::move(onStored));
}

void LocalRemoteConfig::Fetch(int, std::function<void(FetchOutcome)> onFetched) {
    using enum FetchInfo::Status;
    // Every path through Fetch ends here, so the callback runs from the main thread's queue and
    // never inside Fetch. A result without values leaves the previously fetched set in place.
    const auto settle = [this, onFetched](FetchInfo info, std::optional<Values> values) {
        MainThread::Post([=, this] {
            lastFetch = info;
            if (values) fetched = values;
            onFetched(info.status == Failure ? FetchOutcome::Faulted : FetchOutcome::Completed);
        });
    };
    constexpr FetchInfo Failed{Failure, FetchInfo::Failure::Error};

    // Pending is reported as Completed: the request itself ended, and only LastFetch shows that no
    // values came.
    if (IsFailing(ServiceFault::ConfigPending)) return settle({Pending}, {});
    if (IsFailing(ServiceFault::ConfigThrottled)) {
        return settle({Failure, FetchInfo::Failure::Throttled, Time::UnixNow() + ThrottleSeconds}, {});
    }
    if (!GetsThrough(ServiceFault::ConfigFetch)) return settle(Failed, {});
    const std::string& url = Url.Get();
    const RemoteDraw* draw = url.empty() ? Resources::Load<RemoteDraw>(RemoteDraw::Path) : nullptr;
    Values served;
    // Drawn before the work is posted, because `drawn` belongs to the main thread.
    if (draw) served.emplace(draw->key, DrawOnceAndKeep(*draw));
    worker.Post([settle, Failed, url, served] {
        std::optional<Values> values = Download(url);
        if (values) values->insert(served.begin(), served.end());
        settle(values ? FetchInfo{Success} : Failed, values);
    });
}

void LocalRemoteConfig::Activate(std::function<void()> onActivated) {
    // An unchanged set is not written again, though the callback still runs. A new set replaces
    // the old one whole, so a key that it lacks falls back to its default.
    if (fetched && *fetched != active) {
        active = *fetched;
        Json::Members stored;
        for (const auto& [key, text] : active) stored.push_back({key, text});
        worker.Post([file = file, stored] { Remember(file, stored); });
    }
    MainThread::Post(std::move(onActivated));
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    // An active value hides the default even when it is empty text.
    for (const Values* values : {&active, &defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

bool LocalRemoteConfig::GetBool(std::string_view key) const {
    const std::string text = GetString(key);
    return text == "true" || text == "True" || text == "1";
}

std::int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
    const std::string text = GetString(key);
    std::int64_t number = 0;
    // Reads the leading whole number and leaves 0 when there is none or it does not fit: "12.7"
    // gives 12, "abc" gives 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void LocalRemoteConfig::RequestInstallationToken(std::function<void(const std::string&)> onToken) {
    // The capture is evaluated in the caller, which keeps NewUuid on the main thread; only the
    // answer runs on the worker.
    worker.Post([onToken, token = NewUuid()] { onToken(token); });
}
