/*
 * Connects a button's click to one lambda, which keeps its own copies of the callback and the
 * name.
 */
#include "shell/widgets/AddListener.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "foundation/sound/SoundManager.hpp"
#include "services/analytics/BaseTracking.hpp"

void Extension::AddListener(Button& button, std::function<void()> callback, std::string buttonName) {
    // The button is captured by reference and must outlive the connection. Its object's name is
    // read at each click, so a later renaming shows in the reports.
    button.onClick.Connect(button, [&button, callback = std::move(callback), name = std::move(buttonName)] {
        Quillon::Sound::SoundManager::PlaySound(SoundName::Click);
        if (callback) callback();
        Tracking().ButtonClick(name.empty() ? button.Owner().Name() : name);
    });
}
