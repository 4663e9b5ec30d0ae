#pragma once

#include <functional>

#include "engine/scene/Component.hpp"

class Button;
class Image;
class Label;

enum class FullScreenFormat { Rewarded, Interstitial, AppOpen };

// An advert that pauses the application until the player closes it. A rewarded one first counts down to its reward.
class FullScreenAd final : public Component {
public:
    // They run on the main thread in this order, while the game stands still; each may be empty.
    struct Handlers {
        std::function<void()> opened, rewarded, closed;
    };

    // False, and nothing happens, while another is on screen.
    static bool Show(FullScreenFormat format, Handlers handlers, SceneObject& stage);

    FullScreenFormat Format() const { return format; }
    Button& CloseButton() const { return *closeButton; }

    void Validate() const override;

private:
    void Advance(float realSeconds);
    void Animate();
    void CountDown();
    void Close();

    Ref<Button> closeButton;
    Ref<SceneObject> picture;
    Ref<SceneObject> rays;
    // A rewarded video's: the time left, how much is watched, and the notices before and after the reward.
    Ref<Label> countdown;
    Ref<Image> progress;
    Ref<SceneObject> whileWatching;
    Ref<SceneObject> onceEarned;

    FullScreenFormat format = FullScreenFormat::Interstitial;
    Handlers handlers;
    float watched = 0;

    FIELDS(FullScreenAd, Component, closeButton, picture, rays, countdown, progress, whileWatching, onceEarned)
};
