/*
 * Records in the bound vertex array how a shader input reads the buffer bound at the time of the
 * call.
 */
#include "engine/gl/VertexLayout.hpp"

#include <GLES3/gl3.h>

namespace {

void Describe(const VertexLayout& layout, GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalized, so 255 reads as 1; floats pass unchanged.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(layout.stride),
                          BufferOffset(layout.start + offset));
    // Set in both cases, as a location may still have another layout's divisor.
    glVertexAttribDivisor(location, layout.perInstance ? 1 : 0);
}

} // namespace

void VertexLayout::Floats(unsigned location, int count, std::size_t offset) const {
    Describe(*this, location, count, GL_FLOAT, offset);
}

void VertexLayout::Bytes(unsigned location, std::size_t offset) const {
    Describe(*this, location, 4, GL_UNSIGNED_BYTE, offset);
}
