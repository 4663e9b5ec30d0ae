#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "sdk/AdPlacement.hpp"

class Image;
class Label;
class Sprite;

struct HouseCreative {
    std::string headline;
    std::string pitch;
    Ref<Sprite> picture;
    Color color;

    RECORD_FIELDS(HouseCreative, headline, pitch, picture, color)
};

// What the house adverts say. They take its creatives in turn.
class HouseCampaign final : public Asset {
public:
    const HouseCreative& Next() { return creatives[shown++ % creatives.size()]; }

    void Validate() const override;

private:
    std::vector<HouseCreative> creatives;
    std::size_t shown = 0;

    FIELDS(HouseCampaign, Asset, creatives)
};

// Fills an advert of any format with the campaign's next creative.
class HouseAd final : public Component {
public:
    void OnCreated() override;
    void Validate() const override;

private:
    Ref<HouseCampaign> campaign;
    Ref<Label> headline;
    Ref<Label> pitch;
    Ref<Image> picture;
    Ref<Image> backdrop;

    FIELDS(HouseAd, Component, campaign, headline, pitch, picture, backdrop)
};

// A banner or a medium rectangle, whose `body` hangs on the top or the bottom edge of the screen.
class EdgeAd final : public Component {
public:
    static SceneObject& Show(AdSize size, AdPosition position, SceneObject& stage);

    AdSize Size() const { return size; }
    AdPosition Position() const { return position; }

    void Validate() const override;

private:
    Ref<SceneObject> body;
    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::Bottom;

    FIELDS(EdgeAd, Component, body)
};
