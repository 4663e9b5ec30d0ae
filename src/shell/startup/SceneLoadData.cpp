/*
 * Starts the game in one routine whose steps wait for each other. Stored progress is repaired and
 * consent settled before the advert managers start, and the battle scene begins to load once the
 * remote configuration is done. That scene is held back until the opening advert is over. Outside
 * services answer through callbacks that set a flag, and the routine polls these flags, so the
 * order of the steps stays readable in one place.
 */
#include "shell/startup/SceneLoadData.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "foundation/GameUtils.hpp"
#include "foundation/localization/Localization.hpp"
#include "level_flow/BattlePrices.hpp"
#include "level_flow/GameControl.hpp"
#include "level_flow/databases/UnitDatabases.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/progress/RepairStoredProgress.hpp"
#include "sdk/MediationClient.hpp"
#include "sdk/Sdk.hpp"
#include "services/CMPManager.hpp"
#include "services/RemoteConfigHandler.hpp"
#include "services/ads/AdsManager.hpp"
#include "services/analytics/BaseTracking.hpp"

namespace {

constexpr std::string_view ConsentKey = "user_consent";
constexpr std::string_view LoadingTimeKey = "TN_Loading_Time";

constexpr int FrameRate = 60;
constexpr int BuyUnitLevelGap = 5;
constexpr int TowerTableVersion = 3;
constexpr float BarRefreshSeconds = 0.01f;

} // namespace

void SceneLoadData::Validate() const {
    if (!loadingSlider) throw ContentError("loadingSlider is required");
}

void SceneLoadData::OnCreated() {
    // Set before the routine starts, which later measures the loading time from it.
    startTime = Time::RealNow();
    StartRoutine(LoadResource());
    Application::SetTargetFrameRate(FrameRate);
    GameUtils::UpdateResolution();
}

Routine SceneLoadData::LoadResource() {
    const Ref<GameManager> game = GameManager::Instance();
    game->Init();
    BaseTracking::Instance()->Init();
    RepairStoredProgress(GameUtils::UNIT_MAX_LEVEL(), BuyUnitLevelGap);
    // Not awaited: this routine runs beside the rest of the loading.
    StartRoutine(game->FirstPlaySetUpSegment());
    // The mediation client must have the player's answer before the managers below start and load
    // adverts.
    co_await SettleConsent();

    SetupLanguage();
    AdvertisementManager::Instance()->Init();
    AdvertisementManager::Instance()->LoadAds();
    AdsManager::Instance()->Init();
    co_await NextFrame();

    RemoteConfigHandler::CheckApp();
    // A timestamp of 0 or less counts as not set, so the first start fills it in and later ones
    // keep it.
    if (game->dataCreatePlayer.createdTimestamp <= 0) game->dataCreatePlayer.SetCreatedTimestamp(Time::UnixNow());
    GameControl::buyUnitLevelGap = BuyUnitLevelGap;
    Tower_DB::SetDbVersion(TowerTableVersion);
    co_await Until([] { return RemoteConfigHandler::IsDone(); });

    StartRoutine(DoLoadTargetLevelAsync("GamePlay"));
}

Routine SceneLoadData::SettleConsent() {
    // The key's presence shows that the player has answered, and its value shows how. A stored 0
    // is therefore a refusal, which is passed on without asking again.
    if (Preferences::Has(ConsentKey)) {
        Sdk::Mediation().SetConsent(Preferences::GetInt(ConsentKey) == 1);
        co_return;
    }
    // The component may be gone when the answer comes, so the reference is tested before the flag
    // is set. The answer is stored and passed on either way.
    CorvidCMP::CMPManager::ShowConsentForm([self = Ref<SceneLoadData>(this)](bool consent) {
        Preferences::SetInt(ConsentKey, consent ? 1 : 0);
        Sdk::Mediation().SetConsent(consent);
        if (self) self->consentChecked = true;
    });
    co_await Until([this] { return consentChecked; });
}

void SceneLoadData::SetupLanguage() {
    using namespace Quillon::Localization;
    Localization& localization = Localization::Current();
    GameManager::Instance()->localization = &localization;
    localization.SetLocalCultureInfo(Locale::PlayerCulture());
}

Routine SceneLoadData::DoLoadTargetLevelAsync(std::string sceneName) {
    // `Held` keeps the loaded scene from taking over by itself, which leaves room for the advert.
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(sceneName, Activation::Held);
    while (load->Progress() < SceneLoad::Loaded) {
        loadingSlider->fillAmount = load->Progress();
        co_await Seconds(BarRefreshSeconds);
    }
    // Taken before the advert, so the advert's length does not count, while time spent on the
    // consent form does.
    Preferences::SetInt(LoadingTimeKey, static_cast<int>(Time::RealNow() - startTime));
    AdsManager::Instance()->ShowAppOpenAds([self = Ref<SceneLoadData>(this)] {
        if (self) self->advertOver = true;
    });
    // From here rather than from the callback, so that the segment routine, whose second may have passed under the
    // advert, still gets its turn before the scene goes.
    co_await Until([this] { return advertOver; });
    LogInfo("ActivateScene");
    load->AllowActivation();
}
