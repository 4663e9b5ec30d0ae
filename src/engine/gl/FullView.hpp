#pragma once

#include <string>
#include <string_view>

#include "engine/gl/GlObject.hpp"

// One triangle that covers the whole view, drawn with no vertex data.
class FullView {
public:
    // A vertex shader whose `main` begins with `gl_Position = FullViewCorner();`.
    static std::string VertexShader(std::string_view source);

    // With the program and the state that it needs already set.
    void Draw() const;

private:
    GlObject noVertices{GlObject::Kind::VertexArray};
};
