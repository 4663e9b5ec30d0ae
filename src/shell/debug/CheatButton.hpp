#pragma once

#include "engine/scene/Component.hpp"

class Button;

// A hidden button: five taps within two game seconds of the first open the debug window.
class CheatButton final : public Component {
public:
    // One tap.
    void StartCheat();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Button> cheatBtn;
    int count = 0;
    bool isClicking = false;
    float time = 0; // left for the remaining taps

    FIELDS(CheatButton, Component, cheatBtn)
};
