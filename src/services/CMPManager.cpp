/*
 * Runs the consent flow as a chain: update the information, load the form if consent is required,
 * show it, then answer. Then links each step to the next and carries the caller's answer along, so
 * an error at any link ends the chain with false.
 */
#include "services/CMPManager.hpp"

#include "engine/content/EnumNames.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"
#include "sdk/ConsentClient.hpp"
#include "sdk/Sdk.hpp"

namespace CorvidCMP::CMPManager {
namespace {

using Validated = std::function<void(bool)>;
using Step = void (*)(const Validated&);

constexpr std::string_view FormError = "ConsentForm load error";

// Back on the main thread, an error ends the flow and anything else goes on to `next`.
ConsentClient::Answer Then(Step next, std::string_view errorKind, Validated answer) {
    // Captures copies, as the answer may come after the step has returned. `errorKind` is only a
    // view, which holds because the texts passed are literals.
    return [=](std::optional<SdkError> error) {
        MainThread::Post([=] {
            if (!error) return next(answer);
            LogError("OnConsentInfoUpdated === {}: {}", errorKind, error->message);
            answer(false);
        });
    };
}

void OnFormDismissed(const Validated& answer) {
    answer(true);
}

void OnFormLoaded(const Validated& answer) {
    Sdk::Consent().ShowForm(Then(OnFormDismissed, FormError, answer));
}

void OnConsentInfoUpdated(const Validated& answer) {
    const ConsentStatus status = Sdk::Consent().Status();
    // Only Required leads to a form; any other status ends the flow with true.
    if (status == ConsentStatus::Required) return Sdk::Consent().LoadForm(Then(OnFormLoaded, FormError, answer));
    LogInfo("OnConsentInfoUpdated === ConsentStatus: {}", EnumName(status));
    answer(true);
}

} // namespace

void ShowConsentForm(Validated onConsentValidated) {
    // Gives the steps something to call, so none of them has to test for an empty function.
    if (!onConsentValidated) onConsentValidated = [](bool) {};
    Sdk::Consent().Update({.underAgeOfConsent = false}, Then(OnConsentInfoUpdated, "Error", onConsentValidated));
}

bool RequirePrivacyOptionsForm() {
    return Sdk::Consent().RequiresPrivacyOptions();
}

void ShowPrivacyOptionsForm() {
    Sdk::Consent().ShowPrivacyOptionsForm([](std::optional<SdkError> error) {
        if (error) LogError("ShowPrivacyOptionsForm === Error: {}", error->message);
    });
}
} // namespace CorvidCMP::CMPManager
