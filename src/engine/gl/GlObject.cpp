/*
 * Creates and deletes GL objects by kind, makes two sorts of texture, and builds shader programs.
 * A program's constructor compiles and attaches both stages, then links them, and throws with the
 * driver's log if a step fails. The setters look up their uniform by name at each call and write
 * to the program in use, so Use has to come first.
 */
#include "engine/gl/GlObject.hpp"

#include <array>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/Errors.hpp"
#include "engine/render/Bitmap.hpp"

namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // GLSL ES wants the version on the first line. The defines come before the source so that its
    // #if lines can see them.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives as long as the program

    GLint compiled = 0;
    // The shader is attached, so deleting it only marked it, and its name still answers these
    // queries.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 512> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // The caller's program member is already constructed, so this throw deletes the program, and
    // the shader with it.
    throw FatalError(fmt::format("a shader does not compile: {}", message.data()));
}

} // namespace

GlObject::GlObject(Kind kind) : kind(kind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

// GL ignores the name 0, which a move leaves behind, so a moved-from object deletes nothing.
GlObject::~GlObject() {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

GlObject MakeTexture(int width, int height) {
    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter reads mipmaps. With this single level the texture would be incomplete and
    // could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GlObject MakeTiledTexture(const Bitmap& bitmap) {
    GlObject texture(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    // The wrap mode stays at GL's default, GL_REPEAT, which is what makes the picture tile.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // The smaller levels are made from level 0, so this has to follow the upload.
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
    AttachShader(program, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(program);

    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 512> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    throw FatalError(fmt::format("a shader does not link: {}", message.data()));
}

void ShaderProgram::Use() const {
    glUseProgram(program);
}

void ShaderProgram::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(program, uniform), value);
}

void ShaderProgram::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(program, uniform), value.x, value.y, value.z);
}

void ShaderProgram::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), 1, GL_FALSE, &value[0][0]);
}

void ShaderProgram::SetTexture(const char* uniform, int unit, unsigned texture) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    // MeshPass binds its pictures without choosing a unit, so leaving another one active would
    // misplace them.
    glActiveTexture(GL_TEXTURE0);
    Set(uniform, unit);
}

bool IsSoftwareGl() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are Mesa's processor-side renderers. More text can follow the name, so only the start
    // is compared.
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}
