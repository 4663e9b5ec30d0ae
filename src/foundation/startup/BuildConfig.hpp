#pragma once

#include <string>

#include "engine/content/Asset.hpp"

class BuildConfig : public Asset {
public:
    // The signing passwords are settings of the machine that builds. No content file can hold them.
    static const std::string& KEYSTORE_PASS();
    static const std::string& ALIAS_PASS();

    std::string KEYSTORE_PATH = "Type your key store path here";
    std::string ALIAS_NAME = "default";
    bool IS_DEBUG = false;

    FIELDS(BuildConfig, Asset, KEYSTORE_PATH, ALIAS_NAME, IS_DEBUG)
};
