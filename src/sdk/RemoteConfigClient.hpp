#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// How the request itself ended; `FetchInfo` tells what the server made of it.
enum class FetchOutcome { Completed, Faulted, Cancelled };

struct FetchInfo {
    enum class Status { Success, Failure, Pending };
    enum class Failure { Invalid, Throttled, Error };

    Status status = Status::Pending;
    Failure failure = Failure::Invalid;
    std::int64_t throttledUntil = 0; // Unix seconds
};

// Values tuned on a server. A key reads as its activated value, from this launch or an earlier one, else as its
// default, else as empty text, false or 0. It is called on the main thread and answers there, on a later frame.
class RemoteConfigClient {
public:
    using Defaults = std::vector<std::pair<std::string_view, std::variant<int, bool>>>;

    virtual ~RemoteConfigClient() = default;

    virtual void SetDefaults(const Defaults& defaults, std::function<void()> onStored) = 0;
    // Values fetched less than `cacheSeconds` ago may be used again.
    virtual void Fetch(int cacheSeconds, std::function<void(FetchOutcome)> onFetched) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate(std::function<void()> onActivated) = 0;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;

    // The secret that identifies this install to the server. This one answers on a worker thread.
    virtual void RequestInstallationToken(std::function<void(const std::string&)> onToken) = 0;
};
