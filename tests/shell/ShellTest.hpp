/*
 * Gives shell tests a loaded battle, a way to open popups and a way to sit through an advert.
 * EnterBattle comes first, since the other helpers work on the scene it loads.
 */
#pragma once

#include "engine/device/Screen.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "level_flow/GameControl.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "services/ads/AdvertisementManager.hpp"
#include "services/analytics/BaseTracking.hpp"
#include "shell/ShellTypes.hpp"
#include "shell/screens/UIManager.hpp"
#include "support/AnalyticsSpy.hpp"
#include "support/ServicesTest.hpp"
#include "support/UiQueries.hpp"

// The shipped battle scene for a player past the tutorials, with adverts loaded.
class ShellTest : public ServicesTest {
protected:
    // The scene's component types have to be known before a scene that names them is loaded.
    ShellTest() { RegisterShellTypes(); }

    void EnterBattle(int segment = 1330) {
        BaseTracking::Instance()->Init();
        AdvertisementManager::Instance()->LoadAds();
        GameControl::buyUnitLevelGap = 5;
        DataCreatePlayer& record = GameManager::Instance()->dataCreatePlayer;
        record.isPassTutorial = record.isPassTutorialFrenzy = record.isPassTutorialAutoMerge = true;
        record.testSegment = segment;
        LoadScene("GamePlay");
        RunFor(1);
    }

    static UIManager& Screens() { return *UIManager::Instance(); }

    // Use it with no other popup open: a request that has to wait its turn is not on screen after
    // two frames.
    template <class Screen>
    Screen& Open(GameState state) {
        Screens().ChangeStage(state);
        Step(2);
        return *Ref(Scenes::Find<Screen>());
    }

    // The close button is tapped after 5.5 seconds, and the last frames let the reward arrive.
    void WatchVideo() {
        RunFor(5.5);
        TapOverlay("Ad.close");
        Step(5);
    }

    AnalyticsSpy analytics;
};
