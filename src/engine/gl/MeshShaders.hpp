#pragma once

#include <map>

#include "engine/gl/GlObject.hpp"

// The mesh shader in all its variants, each compiled at first use. Without a GPU every instruction costs, so a mesh
// pays only for the features it has.
class MeshShaders {
public:
    enum Feature : unsigned {
        DepthOnly = 1,
        Outline = 2,
        BlendShape = 4,
        Textured = 8,
        Glossy = 16,
        Shadowed = 32,
        SoftShadows = 64,
    };

    const ShaderProgram& With(unsigned features);

private:
    std::map<unsigned, ShaderProgram> programs;
};
