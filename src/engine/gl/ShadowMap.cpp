/*
 * Fits an orthographic view from the sun around the ground in sight and owns the depth texture
 * drawn through it. Fit comes first, since it sets the matrix, texel size and depth range that the
 * others report. Begin then binds and clears the framebuffer for the casters, and afterwards Offer
 * and ToTexture serve the programs that look the depth up.
 */
#include "engine/gl/ShadowMap.hpp"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/model/Mesh.hpp"

namespace {

// Edges on this grid stay put while casters move about, so shadows do not shimmer.
constexpr float Grid = 0.5f;

// In the sun's space; empty unless all four corners of the view meet the ground.
Bounds VisibleGround(const Mat4& viewToClip, const Mat4& toSun) {
    const Mat4 toWorld = glm::inverse(viewToClip);
    const auto unproject = [&](Vec2 corner, float z) {
        const Vec4 point = toWorld * Vec4(corner, z, 1);
        return Vec3(point) / point.w;
    };
    Bounds ground;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 near = unproject(corner, -1);
        const Vec3 far = unproject(corner, 1);
        // Each corner's ray must start above height 0, end below it and fall at more than about 17
        // degrees. A single failing corner gives an empty box, and Fit turns to the casters.
        if (near.y < 0 || far.y > 0 || Normalized(far - near).y > -0.3f) return {};
        for (const float height : {ShadowMap::LowestGround, ShadowMap::HighestGround}) {
            // Follows the ray to each height: from 10 down to -10, height 1.2 is met at 0.44 of
            // the way and -0.3 at 0.515.
            ground.Include(toSun * Vec4(near + (far - near) * (height - near.y) / (far.y - near.y), 1));
        }
    }
    return ground;
}

} // namespace

ShadowMap::ShadowMap(int size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a depth comparison instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

void ShadowMap::Fit(Vec3 sunDirection, const Mat4& viewToClip, const Bounds& casters) {
    const Mat4 toSun = Compose({}, Inverse(LookRotation(sunDirection, Direction::Forward)), Vec3(1));
    Bounds casting;
    for (int i = 0; i < 8; ++i) casting.Include(toSun * Vec4(casters.Corner(i), 1));

    Bounds covered = VisibleGround(viewToClip, toSun);
    if (covered.IsEmpty()) covered = casting;
    // Room for what is lifted or thrown above the ground, and for the floor under the casters.
    const float margin = std::max(covered.Size().x, covered.Size().y) / 2;
    // Rounds outwards to the grid: 3.2 becomes 3.0. The extra 0.1 sends an edge that lies on a
    // grid line to the next one, 3.0 to 2.5, so that tiny rounding errors do not make it jump to
    // and fro.
    const Vec3 min = glm::floor(Vec3(Vec2(covered.min), covered.min.z - margin) / Grid - 0.1f) * Grid;
    const Vec3 max = glm::ceil(Vec3(Vec2(covered.max), covered.max.z + margin) / Grid + 0.1f) * Grid;

    toClip = glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * toSun;
    texelSize = std::max(max.x - min.x, max.y - min.y) / static_cast<float>(size);
    depthRange = max.z - min.z;
}

Mat4 ShadowMap::ToTexture() const {
    // Takes clip space from -1..1 to 0..1 and pulls the depth nearer by the width of one texel.
    // With a texel of 0.02 and a range of 20, that is 0.001.
    return Compose({0.5f, 0.5f, 0.5f - texelSize / depthRange}, {}, Vec3(0.5f)) * toClip;
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Without depth writes the clear below would do nothing.
    glDepthMask(GL_TRUE);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Offer(const ShaderProgram& program) const {
    program.SetTexture("shadowMap", 1, depth);
}
