#pragma once

#include "engine/scene/Component.hpp"

class BuildConfig;

// Keeps a release build's log quiet, and marks a debug build with a warning panel.
class LoggerStatus : public Component {
public:
    void Validate() const override;
    void OnCreated() override;

    bool useBuildConfigSettings = false;
    Ref<BuildConfig> buildConfig;
    Ref<SceneObject> warningPopup;

    FIELDS(LoggerStatus, Component, useBuildConfigSettings, buildConfig, warningPopup)
};
