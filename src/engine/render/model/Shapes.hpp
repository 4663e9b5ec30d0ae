#pragma once

#include "engine/render/model/Mesh.hpp"

struct ModelPart;

// A part's own shape at its size: uncoloured, unturned and at the origin.
Mesh BuildShape(const ModelPart& part, bool flat);
