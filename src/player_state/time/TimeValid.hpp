#pragma once

#include <functional>

#include "engine/scene/Component.hpp"

class Image;

// Drains a bar over a span of game time, then calls back once.
class TimeValid final : public Component {
public:
    void OnShow(float seconds, std::function<void()> onEnd);

    void OnFrame() override;
    void Validate() const override;

private:
    Ref<Image> time;

    float currentTime = 0;
    float maxTime = 0;
    std::function<void()> callback;

    FIELDS(TimeValid, Component, time)
};
