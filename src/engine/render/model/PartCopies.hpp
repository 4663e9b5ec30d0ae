#pragma once

#include <vector>

#include "engine/core/Math.hpp"

struct ModelPart;

// One place where a part stands in its group.
struct PartCopy {
    Mat4 matrix{1};
    Mat4 blendMatrix{1};
    float shade = 1;
};

// All of them, after repeating, mirroring, ringing and scattering.
std::vector<PartCopy> CopiesOf(const ModelPart& part);
