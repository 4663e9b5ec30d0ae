/*
 * Answers both signing passwords from named settings, apart from the fields that an asset of this
 * type stores.
 */
#include "foundation/startup/BuildConfig.hpp"

#include "engine/core/Setting.hpp"

namespace {

const Setting<std::string> KeystorePassword{"build.keystorePassword", ""};
const Setting<std::string> AliasPassword{"build.aliasPassword", ""};

} // namespace

const std::string& BuildConfig::KEYSTORE_PASS() {
    return KeystorePassword.Get();
}

const std::string& BuildConfig::ALIAS_PASS() {
    return AliasPassword.Get();
}
