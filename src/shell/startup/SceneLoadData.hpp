#pragma once

#include <string>

#include "engine/scene/Component.hpp"

class Image;

// The loading screen. It brings up the managers and services in order, then loads the battle scene, whose activation
// is its own end.
class SceneLoadData final : public Component {
public:
    void OnCreated() override;
    void Validate() const override;

private:
    Routine LoadResource();
    Routine SettleConsent();
    void SetupLanguage();
    Routine DoLoadTargetLevelAsync(std::string sceneName);

    Ref<Image> loadingSlider;

    double startTime = 0;
    bool consentChecked = false;
    bool advertOver = false;

    FIELDS(SceneLoadData, Component, loadingSlider)
};
