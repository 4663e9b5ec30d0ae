#pragma once

#include <string_view>

#include "sdk/local/ServiceFault.hpp"

class SceneObject;

// The services that need no account, server or network: house adverts, a consent form, analytics and attribution
// logs in the data folder, and remote values from a URL. Main thread only.
namespace LocalServices {
// Starts them, once the engine exists and the settings are read; they stop with it. The first use of any client does
// the same, and a second call does nothing.
void Install();

// What is on screen: "none", "consent", "rewarded", "interstitial" or "appOpen".
std::string_view Overlay();
// "none", "top" or "bottom".
std::string_view Banner();
std::string_view Rectangle();
// The button called "Ad.close", "Consent.accept" or "Consent.decline"; null while it is not on screen.
SceneObject* FindButton(std::string_view name);

// The logs are written about once a second, at a pause and at quit. This returns when they are up to date.
void FlushLogs();
} // namespace LocalServices
