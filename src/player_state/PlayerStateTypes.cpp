/*
 * Registers the component types of the player state, after those of the services, and tells the
 * sound manager where its data comes from.
 */
#include "player_state/PlayerStateTypes.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "player_state/GameManager.hpp"
#include "player_state/inventory/ResourcesUtil.hpp"
#include "player_state/progress/PlayerDataPrefabs.hpp"
#include "player_state/tables/LoadResourcesController.hpp"
#include "player_state/tables/TowerInfoSO.hpp"
#include "player_state/time/TimeManager.hpp"
#include "player_state/time/TimeValid.hpp"
#include "services/ServicesTypes.hpp"

void RegisterPlayerStateTypes() {
    RegisterServicesTypes();
    RegisterTypes<GameManager, ResourcesUtil, LoadResourcesController, TowerInfoSO, TimeManager, TimeValid>();
    // The lambda looks up the controller when it is called, not here, so no instance has to exist
    // while types are being registered.
    Quillon::Sound::SoundManager::Connect(PlayerDataPrefabs::SOUND_ON,
                                          [] { return LoadResourcesController::Instance()->LoadSoundData(); });
}
