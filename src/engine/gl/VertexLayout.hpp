#pragma once

#include <cstddef>

// Describes the bound buffer to the bound vertex array, one shader input at a time.
struct VertexLayout {
    std::size_t stride = 0;
    std::size_t start = 0;
    bool perInstance = false;

    void Floats(unsigned location, int count, std::size_t offset) const;
    // Four, each read as 0 to 1.
    void Bytes(unsigned location, std::size_t offset) const;
};

// GL takes a place in the bound buffer in the guise of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}
