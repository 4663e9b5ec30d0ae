/*
 * Draws one oversized triangle with corners (-1,-1), (3,-1) and (-1,3), made from gl_VertexID
 * alone; clipping leaves exactly the view.
 */
#include "engine/gl/FullView.hpp"

#include <GLES3/gl3.h>

namespace {

constexpr std::string_view Corner = R"(
vec4 FullViewCorner() {
    return vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

} // namespace

std::string FullView::VertexShader(std::string_view source) {
    return std::string(Corner).append(source);
}

void FullView::Draw() const {
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}
