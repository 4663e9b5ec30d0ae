#pragma once

#include <optional>

#include "engine/animation/Tween.hpp"
#include "engine/content/Fields.hpp"
#include "engine/core/Ref.hpp"

class Image;
class Label;
class SceneObject;

inline bool IsBossStage(int stage) {
    return stage % 5 == 0;
}

// One stage in the HUD's strip: its number, or a skull for a boss stage, in a ring that fills as its creeps die.
class WaveProgressBubble {
public:
    // Empties the ring too.
    void SetNum(int num, bool shouldAppear);
    void SetFill(float amount);

    Ref<SceneObject> scalerTransform;
    Ref<Image> fillImage;
    Ref<Label> waveNum;
    Ref<SceneObject> skullIcon;

private:
    Tween tweener;
    std::optional<float> ogScale;

    RECORD_FIELDS(WaveProgressBubble, scalerTransform, fillImage, waveNum, skullIcon)
};
