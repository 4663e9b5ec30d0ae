#pragma once

#include <vector>

#include "engine/animation/Tween.hpp"
#include "engine/scene/Component.hpp"

class Graphic;
class Image;
class Label;

// Fades the images and labels on and below its object.
class FadeGroup final : public Component {
public:
    void DoFadeIn(float duration);
    // At once.
    void DoFadeOut();
    // Fills whichever list the content left empty, from the children that are switched on.
    void GetRef();

private:
    std::vector<Graphic*> Graphics();

    std::vector<Ref<Image>> imageList;
    std::vector<Ref<Label>> textList;
    std::vector<Tween> fades;

    FIELDS(FadeGroup, Component, imageList, textList)
};
