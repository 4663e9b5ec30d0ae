#pragma once

#include <functional>

// The consent flow behind one call.
namespace CorvidCMP::CMPManager {
// Shows the form if the player's region needs it. The answer comes once, on the main thread. It tells whether the flow
// ended without an error, not what the player chose: the consent client keeps that.
void ShowConsentForm(std::function<void(bool)> onConsentValidated);

bool RequirePrivacyOptionsForm();
void ShowPrivacyOptionsForm();
} // namespace CorvidCMP::CMPManager
