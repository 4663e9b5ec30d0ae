#pragma once

#include "engine/gl/GlObject.hpp"

struct Bounds;

// The depth of the scene as the sun sees it.
class ShadowMap {
public:
    // Shadows fall on what lies between these heights.
    static constexpr float LowestGround = -0.3f;
    static constexpr float HighestGround = 1.2f;

    explicit ShadowMap(int size);

    // Covers the ground that the view shows. Where it shows the horizon or no ground, as in a showcase,
    // it covers the casters instead.
    void Fit(Vec3 sunDirection, const Mat4& viewToClip, const Bounds& casters);
    const Mat4& ToClip() const { return toClip; }
    // To texture coordinates and a depth that keeps a lit surface from shading itself.
    Mat4 ToTexture() const;
    // In world units.
    float TexelSize() const { return texelSize; }

    void Begin() const;
    // Lets the program in use sample it as `shadowMap`.
    void Offer(const ShaderProgram& program) const;

private:
    int size;
    GlObject depth{GlObject::Kind::Texture};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    Mat4 toClip{1};
    float texelSize = 0;
    float depthRange = 1;
};
