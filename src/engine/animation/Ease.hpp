#pragma once

#include "engine/content/Fields.hpp"

// `Hold` stays at the start until the very end.
enum class Ease {
    Linear,
    Hold,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    InExpo,
    InOutCirc,
    InBack,
    OutBack,
    OutBounce,
};
ENUM_NAMES(Ease, Linear, Hold, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, OutQuart,
           InExpo, InOutCirc, InBack, OutBack, OutBounce)

// 0 at t = 0 and 1 at t = 1, exactly. The `Back` curves overshoot on the way.
float Eased(Ease ease, float t);
