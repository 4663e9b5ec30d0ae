/*
 * Makes the types behind the consent form, the house adverts and the remote draw known to the
 * engine, in one call.
 */
#include "sdk/SdkTypes.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/scene/RegisterTypes.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "sdk/local/ConsentForm.hpp"
#include "sdk/local/RemoteDraw.hpp"
#include "sdk/local/ads/FullScreenAd.hpp"
#include "sdk/local/ads/HouseAd.hpp"

void RegisterSdkTypes() {
    RegisterTypes<ConsentForm, EdgeAd, FullScreenAd, HouseAd, HouseCampaign, RemoteDraw>();
}
