#pragma once

#include "engine/scene/Component.hpp"
#include "shell/widgets/SpriteList.hpp"

class Image;

// Flickers an image between sprites on real time, never showing one twice running. A lone sprite just stays.
class SpriteAnim final : public Component {
public:
    void PlayAnim();
    void StopAnim() { flash.Stop(); }

    SpriteList sprites;
    Ref<Image> image;

private:
    static constexpr float Spacing = 0.05f;

    Routine Flash();

    RoutineHandle flash;
    int lastId = -1;

    FIELDS(SpriteAnim, Component, sprites, image)
};
