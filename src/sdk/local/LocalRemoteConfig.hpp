#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Worker.hpp"
#include "sdk/RemoteConfigClient.hpp"

class RemoteDraw;

// Fetches a flat JSON object from the setting `remoteConfig.url`, and keeps the activated values in the data folder.
// Without an address it stands in for a server that runs the game's A/B test: it serves the value that content's
// `RemoteDraw` describes, drawn once for the data folder and kept there.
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
    // This data folder's value of `draw`: the one kept from an earlier launch when it is still a choice, otherwise one
    // drawn now and kept.
    std::string DrawOnceAndKeep(const RemoteDraw& draw);

    std::filesystem::path file;
    std::filesystem::path drawnFile; // named for the one value that the game draws, which data folders already keep
    Values drawn;
    Values defaults;
    Values active;
    std::optional<Values> fetched;
    FetchInfo lastFetch;
    // Its own, so that a slow server holds up no other service.
    Worker worker;
};
