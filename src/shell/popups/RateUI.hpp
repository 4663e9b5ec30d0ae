#pragma once

#include "shell/popups/Popup.hpp"

// Asks for a rating. It keeps no memory of the answer.
class RateUI final : public Popup {
public:
    RateUI() : Popup({.pausesGame = true}) {}

    void OnRate();

    void OnFirstFrame() override;

    Ref<Button> nopeButton;
    Ref<Button> rateButton;

    FIELDS(RateUI, Popup, nopeButton, rateButton)
};
