#pragma once

#include "engine/scene/Component.hpp"

class Label;

// The countdown over the slot that is being unlocked.
class TimeCounter final : public Component {
public:
    void SetTime(bool running, int timeLeft);

    void OnFirstFrame() override;

private:
    Ref<Label> text;

    FIELDS(TimeCounter, Component, text)
};
