/*
 * Lets the build configuration decide at creation whether the log is written, if told to use it.
 */
#include "foundation/startup/LoggerStatus.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "foundation/startup/BuildConfig.hpp"

void LoggerStatus::Validate() const {
    if (!warningPopup) throw ContentError("needs a warningPopup");
    // The configuration may be absent while it is not used, as `OnCreated` then returns before
    // reading it.
    if (useBuildConfigSettings && !buildConfig) throw ContentError("needs a buildConfig");
}

void LoggerStatus::OnCreated() {
    if (!useBuildConfigSettings) {
        warningPopup->SetActive(false);
        return;
    }
    Logger::SetOutputEnabled(buildConfig->IS_DEBUG);
    if (buildConfig->IS_DEBUG) warningPopup->SetActive(true);
}
