/*
 * Fills adverts from a campaign and hangs banners and rectangles on a screen edge. A HouseAd takes
 * a creative when it is created, which moves the campaign's counter on for the next advert that
 * uses it.
 */
#include "sdk/local/ads/HouseAd.hpp"

#include "engine/core/Errors.hpp"
#include "engine/ui/widgets/Image.hpp"
#include "engine/ui/widgets/Label.hpp"
#include "sdk/local/LocalSupport.hpp"

// Next takes its counter modulo the number of creatives, so an empty list would divide by zero.
void HouseCampaign::Validate() const {
    if (creatives.empty()) throw ContentError("a campaign needs a creative");
}

void HouseAd::Validate() const {
    if (!campaign || !headline || !pitch || !picture || !backdrop) {
        throw ContentError("campaign, headline, pitch, picture and backdrop are required");
    }
}

void HouseAd::OnCreated() {
    const HouseCreative& creative = campaign->Next();
    headline->SetText(creative.headline);
    pitch->SetText(creative.pitch);
    picture->sprite = creative.picture;
    backdrop->color = creative.color;
}

void EdgeAd::Validate() const {
    if (!body) throw ContentError("body is required");
}

SceneObject& EdgeAd::Show(AdSize size, AdPosition position, SceneObject& stage) {
    SceneObject& shown = LocalServices::Present(size == AdSize::Banner ? "Banner" : "Rectangle", stage);
    const Ref<EdgeAd> ad = shown.Get<EdgeAd>();
    ad->size = size;
    ad->position = position;

    // Anchor and pivot are the same point, (0.5, 1) for the top and (0.5, 0) for the bottom, so
    // the body's edge meets the screen's whatever its height.
    const Vec2 edge{0.5f, position == AdPosition::Top ? 1 : 0};
    UiRect& rect = UiRect::Of(*ad->body);
    rect.SetAnchors(edge, edge);
    rect.SetPivot(edge);
    return shown;
}
