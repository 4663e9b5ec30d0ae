#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Worker.hpp"
#include "sdk/RemoteConfigClient.hpp"

// Fetches a flat JSON object from the setting `remoteConfig.url`, and keeps the activated values in the data folder.
// Without an address it stands in for a server that runs the game's A/B test: it serves "segment" as 1330 or 1331,
// drawn once for the data folder and kept there.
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
    // The arm of this data folder, drawn on first use.
    std::string Segment();

    std::filesystem::path file;
    std::filesystem::path segmentFile;
    std::string segment;
    Values defaults;
    Values active;
    std::optional<Values> fetched;
    FetchInfo lastFetch;
    // Its own, so that a slow server holds up no other service.
    Worker worker;
};
