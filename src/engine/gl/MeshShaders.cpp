/*
 * Builds the variants of the mesh shader from two sources and a set of feature bits, and keeps
 * each under its bits. The vertex stage applies the blend shape, places the vertex by its
 * instance's matrix, and sends ambient light and sunlight on separately, because a shadow dims
 * only the second. Colours leave it already multiplied by alpha, so whatever a pixel adds, such as
 * gloss, must be multiplied too. FeatureNames, the Feature enum and the #if lines have to agree.
 */
#include "engine/gl/MeshShaders.hpp"

#include <string>

#include <fmt/core.h>

namespace {

// In the order of the feature bits.
constexpr std::string_view FeatureNames[] = {"DEPTH_ONLY", "OUTLINE",  "BLEND_SHAPE", "TEXTURED",
                                             "GLOSSY",     "SHADOWED", "SOFT_SHADOWS"};

// Light is worked out per vertex. A pixel only decides how much of the sun's share reaches it.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 glowAndGloss;
layout(location = 5) in vec3 outward;
layout(location = 6) in vec3 blendPosition;
layout(location = 7) in vec3 blendNormal;
layout(location = 8) in mat3x4 toWorld;
layout(location = 11) in vec4 tint;
layout(location = 12) in vec4 flash;
layout(location = 13) in vec4 uvTransform;
layout(location = 14) in vec2 blendAndOutline;

uniform mat4 toClip, toShadow;
uniform vec3 toSun, sun, sky, ground, shadowLift;

#if !DEPTH_ONLY
out vec4 vShade;
#endif
#if !DEPTH_ONLY && !OUTLINE
out vec3 vSunlight;
out vec3 vShadow;
out vec2 vUv;
out vec4 vNormalAndGloss;
#endif

const vec3 Ink = vec3(0.1, 0.085, 0.2);

vec3 Turned(vec3 n) {
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    return normalize(n * cofactors) * sign(dot(x, cofactors[0]));
}

void main() {
    vec3 place = position, facing = normal;
#if BLEND_SHAPE
    place = mix(position, blendPosition, blendAndOutline.x);
    facing = mix(normal, blendNormal, blendAndOutline.x);
#endif
    vec3 world = vec4(place, 1.0) * toWorld;
    vec4 base = color * tint;

#if OUTLINE
    world += normalize(vec4(outward, 0.0) * toWorld) * length(outward) * blendAndOutline.y;
    vShade = vec4(mix(Ink, base.rgb * base.rgb, 0.14 + 0.4 * glowAndGloss.x), 1.0);
#elif !DEPTH_ONLY
    vec3 n = Turned(facing);
    float lit = (1.0 - glowAndGloss.x) * (1.0 - flash.a);
    vec3 ambient = mix(ground, sky, n.y * 0.5 + 0.5);
    vShade = vec4(mix(base.rgb * mix(ambient, vec3(1.0), glowAndGloss.x), flash.rgb, flash.a), 1.0) * base.a;
    vSunlight = base.rgb * sun * (max(dot(n, toSun), 0.0) * lit * base.a);
    vShadow = (toShadow * vec4(world + n * shadowLift, 1.0)).xyz;
    vUv = uv * uvTransform.xy + uvTransform.zw;
    vNormalAndGloss = vec4(n, glowAndGloss.y * base.a);
#endif
    gl_Position = toClip * vec4(world, 1.0);
})";

// The inputs stand under the same conditions as the vertex stage's outputs, so a change to one
// needs the other. Soft shadows average four comparisons at two crossed offsets and their
// opposites: three lit and one dark give 0.75. If both shadow bits are set, the soft one wins. The
// highlight starts at a cosine of 0.93, is full at 0.985, and has a strength of 0.2 in shadow and
// 0.5 in full sun.
constexpr std::string_view FragmentSource = R"(
#if DEPTH_ONLY
void main() {}
#elif OUTLINE
in vec4 vShade;
out vec4 pixel;
void main() { pixel = vShade; }
#else
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 toViewer, toHighlight;
in vec4 vShade;
in vec3 vSunlight;
in vec3 vShadow;
in vec2 vUv;
in vec4 vNormalAndGloss;
out vec4 pixel;

float Sunshine() {
#if SOFT_SHADOWS
    vec2 reach = vec2(1.1, 0.45) / vec2(textureSize(shadowMap, 0));
    vec3 a = vec3(reach.x, reach.y, 0.0), b = vec3(-reach.y, reach.x, 0.0);
    return 0.25 * (texture(shadowMap, vShadow + a) + texture(shadowMap, vShadow - a) +
                   texture(shadowMap, vShadow + b) + texture(shadowMap, vShadow - b));
#elif SHADOWED
    return texture(shadowMap, vShadow);
#else
    return 1.0;
#endif
}

void main() {
    float sunshine = Sunshine();
    pixel = vec4(vShade.rgb + vSunlight * sunshine, vShade.a);
#if GLOSSY
    vec3 n = normalize(vNormalAndGloss.xyz);
    float spot = smoothstep(0.93, 0.985, dot(n, toHighlight)) * (0.2 + 0.3 * sunshine);
    float rim = 1.0 - abs(dot(n, toViewer));
    pixel.rgb += (spot + rim * rim * rim * 0.3) * vNormalAndGloss.w;
#endif
#if TEXTURED
    pixel *= texture(picture, vUv);
#endif
}
#endif)";

} // namespace

// The reference stays good as more variants are added, since a std::map does not move its
// elements.
const ShaderProgram& MeshShaders::With(unsigned features) {
    if (const auto found = programs.find(features); found != programs.end()) return found->second;

    std::string defines;
    // Every name is defined, as 0 or 1, because GLSL ES does not accept an undefined name in #if.
    // Features 68, which is 64 + 4, set SOFT_SHADOWS and BLEND_SHAPE to 1 and the rest to 0.
    for (unsigned bit = 0; bit < std::size(FeatureNames); ++bit) {
        defines += fmt::format("#define {} {}\n", FeatureNames[bit], features >> bit & 1);
    }
    // If the program fails to build, the exception leaves the map as it was, and the next call
    // tries again.
    return programs.try_emplace(features, VertexSource, FragmentSource, defines).first->second;
}
