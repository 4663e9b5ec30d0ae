#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.hpp"

// A value that the local remote configuration serves without an address, as a server that runs an A/B test would: one
// of `choices`, drawn once for each data folder and kept there, under `key`.
class RemoteDraw final : public Asset {
public:
    static constexpr std::string_view Path = "Configuration/RemoteDraw";

    void Validate() const override;

    std::string key;
    std::vector<std::string> choices;

private:
    FIELDS(RemoteDraw, Asset, key, choices)
};
