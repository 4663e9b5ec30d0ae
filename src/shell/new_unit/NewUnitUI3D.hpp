#pragma once

#include <vector>

#include "shell/new_unit/NewUnitPopup.hpp"

class Camera;
class CameraImage;
class MergerController;
class SpriteAnim;

// A camera and the image that shows its picture, switched together.
struct ImageRender {
    void TurnOnRender() const { Switch(true); }
    void TurnOffRender() const { Switch(false); }

    Ref<CameraImage> renderImage;
    Ref<Camera> targetCamera;

private:
    void Switch(bool on) const;

    RECORD_FIELDS(ImageRender, renderImage, targetCamera)
};

// The new unit in a showcase: two of the level before slide together amid lightning, and it grows in their place.
class NewUnitUI3D final : public NewUnitPopup {
public:
    NewUnitUI3D() : NewUnitPopup(/*showsRectangle=*/true) {}

    void OnClose(bool watchedVideo) override;
    void InitRewards();
    // The buttons, the name, the reward and the stars, which wait for the new unit.
    void SetActiveUI(bool active);
    void SetUp3D();

    void OnCreated() override;

    Ref<SceneObject> popUp;
    Ref<Button> skipButton;
    // Shown until the new unit appears.
    std::vector<Ref<SceneObject>> slideOnly;
    ImageRender imageRender;
    Ref<MergerController> mergerController;
    std::vector<Ref<SpriteAnim>> thunderAnim;

private:
    int RewardFor(int level) override { return rewardList.at(level); }
    void OnShown() override;
    void OnHidden() override;
    void OnShowNewUnit();

    std::vector<int> rewardList; // by level
    Tween auraGrowth;

    FIELDS(NewUnitUI3D, NewUnitPopup, popUp, skipButton, slideOnly, imageRender, mergerController, thunderAnim)
};
