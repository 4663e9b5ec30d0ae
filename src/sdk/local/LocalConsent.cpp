/*
 * Decides on consent from the stored choice, the `consent.required` setting and the game's own
 * flag. The constructor recalls the choice, and a click on the form replaces it and has the worker
 * save it. Every answer goes out through the worker, so none arrives inside the call that asked.
 */
#include "sdk/local/LocalConsent.hpp"

#include "engine/core/Setting.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "sdk/local/ConsentForm.hpp"
#include "sdk/local/LocalSupport.hpp"

using namespace LocalServices;

namespace {

const Setting<bool> ConsentRequired{"consent.required", true};

} // namespace

LocalConsent::LocalConsent(SceneObject& stage, Worker& worker)
    : stage(stage), worker(worker), file(DataFile(DataFiles::Consent)) {
    const Json stored = Recall(file);
    const Json* accepted = stored.Find("accepted");
    // A choice that can no longer be read may have been a refusal.
    std::error_code ignored;
    // With no file, the choice stays empty and the player is still to be asked. A file that holds
    // true gives true, and a damaged one gives false.
    if (std::filesystem::exists(file, ignored)) choice = accepted && *accepted == Json(true);
}

void LocalConsent::Update(const ConsentRequest&, Answer onUpdated) {
    const bool succeeded = GetsThrough(ServiceFault::ConsentUpdate);
    // A later failure does not undo an earlier success.
    updated |= succeeded;
    Reply(std::move(onUpdated), succeeded, "The consent rules cannot be read");
}

ConsentStatus LocalConsent::Status() const {
    // A recorded choice counts even before the first update of this launch.
    if (choice) return ConsentStatus::Obtained;
    if (!updated) return ConsentStatus::Unknown;
    return ConsentRequired.Get() ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void LocalConsent::LoadForm(Answer onLoaded) {
    Reply(std::move(onLoaded), GetsThrough(ServiceFault::ConsentFormLoad), "The form cannot be loaded");
}

void LocalConsent::ShowForm(Answer onDismissed) {
    // One form at a time: a second request fails while the first is still on the stage.
    if (IsFailing(ServiceFault::ConsentFormShow) || stage->GetInChildren<ConsentForm>()) {
        return Reply(std::move(onDismissed), false, "The form cannot be shown");
    }
    const Ref<ConsentForm> form = Present("ConsentForm", *stage).Get<ConsentForm>();
    const auto choose = [this, form, onDismissed](bool accepted) {
        // A click that comes after the form has stopped running is dropped, so that one showing
        // yields one choice and one answer.
        if (!form->IsRunning()) return;
        Dismiss(form->Owner());
        // Set before the file is written, so Status and MayRecord follow the choice at once.
        choice = accepted;
        // On disk before the game hears of it, or a crash could leave the game's flag without the refusal.
        worker.Post([file = file, accepted, onDismissed] {
            Remember(file, Json::Members{{"accepted", accepted}});
            onDismissed(std::nullopt);
        });
    };
    form->accept->onClick.Connect([choose] { choose(true); });
    form->decline->onClick.Connect([choose] { choose(false); });
}

bool LocalConsent::RequiresPrivacyOptions() const {
    return ConsentRequired.Get();
}

// A recorded choice comes first, even where consent is not required. Without one, the setting at
// false grants recording whatever the game's flag says; at true the flag decides, and with no flag
// either the result is Undecided.
Permission LocalConsent::MayRecord() const {
    if (!choice && !ConsentRequired.Get()) return Permission::Granted;
    const std::optional<bool> allowed = choice ? choice : gameFlag;
    if (!allowed) return Permission::Undecided;
    return *allowed ? Permission::Granted : Permission::Refused;
}

// `failure` is captured as a bare pointer and read later on the worker, so it must outlive the
// call; the callers pass literals.
void LocalConsent::Reply(Answer answer, bool succeeded, const char* failure) {
    worker.Post([=] { answer(succeeded ? std::nullopt : std::optional(SdkError{1, failure})); });
}
