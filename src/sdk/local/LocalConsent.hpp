#pragma once

#include "engine/core/Ref.hpp"
#include "sdk/ConsentClient.hpp"
#include "sdk/local/logs/EventLog.hpp"

class SceneObject;

// Shows the form over the game and keeps the choice in the data folder.
class LocalConsent final : public ConsentClient {
public:
    LocalConsent(SceneObject& stage, Worker& worker);

    void Update(const ConsentRequest& request, Answer onUpdated) override;
    ConsentStatus Status() const override;
    void LoadForm(Answer onLoaded) override;
    void ShowForm(Answer onDismissed) override;
    bool RequiresPrivacyOptions() const override;
    void ShowPrivacyOptionsForm(Answer onDismissed) override { ShowForm(std::move(onDismissed)); }

    // The game's own flag. It counts only where consent is needed and no choice is on record.
    void SetGameFlag(bool consent) { gameFlag = consent; }
    Permission MayRecord() const;

private:
    void Reply(Answer answer, bool succeeded, const char* failure);

    Ref<SceneObject> stage;
    Worker& worker;
    std::filesystem::path file;
    std::optional<bool> choice;
    std::optional<bool> gameFlag;
    bool updated = false;
};
