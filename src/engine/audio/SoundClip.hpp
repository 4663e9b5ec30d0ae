#pragma once

#include "engine/audio/Recipe.hpp"
#include "engine/content/Asset.hpp"

// A sound. It is synthesised off the main thread when it is first heard, so a silent run never makes it.
class SoundClip : public Asset {
public:
    float Length() const { return recipe.seconds; }
    void Validate() const override;

    Recipe recipe;

    FIELDS(SoundClip, Asset, recipe)
};
