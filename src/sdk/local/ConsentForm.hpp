/*
 * Holds the two buttons of the consent form. LocalConsent connects to both without a null check,
 * so Validate rejects a form that lacks either.
 */
#pragma once

#include "engine/core/Errors.hpp"
#include "engine/scene/Component.hpp"

class Button;

class ConsentForm final : public Component {
public:
    Ref<Button> accept;
    Ref<Button> decline;

    void Validate() const override {
        if (!accept || !decline) throw ContentError("accept and decline are required");
    }

    FIELDS(ConsentForm, Component, accept, decline)
};
