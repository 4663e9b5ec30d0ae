#pragma once

#include <functional>
#include <optional>

#include "engine/content/Fields.hpp"
#include "sdk/SdkError.hpp"

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
ENUM_NAMES(ConsentStatus, Unknown, NotRequired, Required, Obtained)

struct ConsentRequest {
    bool underAgeOfConsent = false;
};

// Asks the player for consent and keeps the choice itself. It is called on the main thread and answers each call
// once, on a thread of its own.
class ConsentClient {
public:
    using Answer = std::function<void(std::optional<SdkError>)>;

    virtual ~ConsentClient() = default;

    virtual void Update(const ConsentRequest& request, Answer onUpdated) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual void LoadForm(Answer onLoaded) = 0;
    virtual void ShowForm(Answer onDismissed) = 0;

    // Whether the player must be offered a way to change the choice.
    virtual bool RequiresPrivacyOptions() const = 0;
    virtual void ShowPrivacyOptionsForm(Answer onDismissed) = 0;
};
