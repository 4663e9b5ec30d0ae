#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Math.hpp"

struct Bitmap;

// Owns one named GL object. Like everything in this folder, it lives inside the life of the current context.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    ~GlObject();

    operator unsigned() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
};

// Empty, filtered linearly and clamped at its edges. It is left bound.
GlObject MakeTexture(int width, int height);
// With mipmaps, for a sprite that repeats.
GlObject MakeTiledTexture(const Bitmap& bitmap);

class ShaderProgram {
public:
    // `defines` goes before both sources. Throws a `FatalError` with the compiler's message.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});

    void Use() const;
    // For the program in use. A uniform that it lacks is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Mat4& value) const;
    // Binds the texture to that unit. Unit 0, which stays the active one, is left to whoever draws.
    void SetTexture(const char* uniform, int unit, unsigned texture) const;

private:
    GlObject program{GlObject::Kind::Program};
};

// Whether the processor does the drawing.
bool IsSoftwareGl();
