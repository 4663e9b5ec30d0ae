#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Worker.hpp"
#include "sdk/RemoteConfigClient.hpp"

// Fetches a flat JSON object from the setting `remoteConfig.url`, and keeps the activated values in the data folder.
class LocalRemoteConfig final : public RemoteConfigClient {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    LocalRemoteConfig();

    void SetDefaults(const Defaults& values, std::function<void()> onStored) override;
    // Every call asks the server.
    void Fetch(int cacheSeconds, std::function<void(FetchOutcome)> onFetched) override;
    FetchInfo LastFetch() const override { return lastFetch; }
    void Activate(std::function<void()> onActivated) override;

    std::string GetString(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;

    void RequestInstallationToken(std::function<void(const std::string&)> onToken) override;

private:
    std::filesystem::path file;
    Values defaults;
    Values active;
    std::optional<Values> fetched;
    FetchInfo lastFetch;
    // Its own, so that a slow server holds up no other service.
    Worker worker;
};
