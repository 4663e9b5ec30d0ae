#include "engine/gl/FlatPass.hpp"

#include <algorithm>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/gl/VertexLayout.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/text/Font.hpp"

namespace {

constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 uvAndRamp;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec4 vUvAndRamp;
out vec4 vColor;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vUvAndRamp = uvAndRamp;
    vColor = color;
})";

constexpr std::string_view FragmentSource = R"(
uniform sampler2D picture;
in vec4 vUvAndRamp;
in vec4 vColor;
out vec4 pixel;

void main() {
    pixel = clamp(texture(picture, vUvAndRamp.xy) * vUvAndRamp.z + vUvAndRamp.w, 0.0, 1.0) * vColor;
})";

// How many pixels one unit of u and of v cover, judged by the first triangle that has an area.
Vec2 PixelsPerUv(std::span<const DrawVertex> triangles, const Mat4& toClip, Vec2 targetSize) {
    const auto pixel = [&](const DrawVertex& vertex) {
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        return Vec2(clip) / std::max(clip.w, 1e-3f) * targetSize / 2.f;
    };
    for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
        const Vec2 uvB = triangles[1].uv - triangles[0].uv;
        const Vec2 uvC = triangles[2].uv - triangles[0].uv;
        const float area = uvB.x * uvC.y - uvC.x * uvB.y;
        if (std::abs(area) < 1e-7f) continue;
        const Vec2 b = pixel(triangles[1]) - pixel(triangles[0]);
        const Vec2 c = pixel(triangles[2]) - pixel(triangles[0]);
        return Vec2(glm::length(b * uvC.y - c * uvB.y), glm::length(c * uvB.x - b * uvC.x)) / std::abs(area);
    }
    return {1, 1};
}

// Rows scrolled out of sight need not be rasterized.
bool IsOutside(std::span<const DrawVertex> triangles, const Rect& clip) {
    Rect bounds{Vec2(Infinity), Vec2(-Infinity)};
    for (const DrawVertex& vertex : triangles) {
        bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
    }
    return bounds.max.x < clip.min.x || bounds.max.y < clip.min.y || bounds.min.x > clip.max.x ||
           bounds.min.y > clip.max.y;
}

// The edge goes from clear to solid within one pixel.
Vec2 GlyphRamp(float spread, float pixelsPerEm) {
    return {(Font::Reach + Font::Depth) * pixelsPerEm, (spread - Font::Reach) * pixelsPerEm + 0.5f};
}

glm::u8vec4 Premultiplied(Color color, Blend blend) {
    const Vec4 straight = glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f);
    return Vec4(Vec3(straight), blend == Blend::Additive ? 0 : 1) * straight.a * 255.f + 0.5f;
}

// How far, in pixels, a cover's edge may fall short of the target's: far more than the rounding of the way to clip
// space and back (a quad of the target's own size misses by about 1/10,000 of a pixel at some widths), far less than
// the distance from an edge to the nearest pixel centre or sample.
constexpr float CoverSlack = 1 / 64.f;

// Whether the piece would hide the whole target on top if its sprite is opaque: one rectangle over it all, wholly
// opaque. A camera's picture is never known to be, and finding out would cost drawing it.
bool SpansTarget(const DrawList::Piece& piece, std::span<const DrawVertex> triangles, const Mat4& toClip,
                 Vec2 targetSize) {
    if (!piece.onTop || piece.clip || piece.glyph || piece.picture || piece.tiled || piece.blend != Blend::Alpha ||
        triangles.size() != 6) {
        return false;
    }
    Rect bounds{Vec2(Infinity), Vec2(-Infinity)};
    std::array<Vec2, 6> corners;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const DrawVertex& vertex = triangles[i];
        const Vec4 clip = toClip * Vec4(vertex.position, 1);
        const bool inside = vertex.uv == glm::clamp(vertex.uv, 0.f, 1.f);
        if (clip.w <= 0 || vertex.color.a < 1 || !inside) return false;
        corners[i] = (Vec2(clip) / clip.w + 1.f) / 2.f * targetSize;
        bounds = {glm::min(bounds.min, corners[i]), glm::max(bounds.max, corners[i])};
    }
    if (!bounds.Contains(Vec2(CoverSlack)) || !bounds.Contains(targetSize - CoverSlack)) return false;
    // A quad, as `DrawList` lays one: (a, b, c) and (a, c, d), where a and c are opposite corners of the bounds.
    const auto isCorner = [&](Vec2 point) {
        return (point.x == bounds.min.x || point.x == bounds.max.x) &&
               (point.y == bounds.min.y || point.y == bounds.max.y);
    };
    const auto opposite = [](Vec2 one, Vec2 other) { return one.x != other.x && one.y != other.y; };
    const auto [a, b, c, sameA, sameC, d] = corners;
    return sameA == a && sameC == c && isCorner(a) && isCorner(b) && isCorner(c) && isCorner(d) && opposite(a, c) &&
           opposite(b, d) && b != a && b != c;
}

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

} // namespace

FlatPass::FlatPass(TextureStore& textures, PictureSource pictures)
    : textures(textures), pictures(std::move(pictures)), program(VertexSource, FragmentSource) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const VertexLayout vertex{sizeof(Vertex)};
    vertex.Floats(0, 3, offsetof(Vertex, position));
    vertex.Floats(1, 4, offsetof(Vertex, uv));
    vertex.Bytes(2, offsetof(Vertex, color));
}

TextureRegion FlatPass::RegionFor(const DrawList::Piece& piece, Vec2 pixelsPerUv) {
    if (piece.glyph) return textures.Glyph(piece.glyph);
    if (piece.picture) return {pictures(*piece.picture, pixelsPerUv)};
    if (!piece.sprite) return textures.White();
    if (piece.tiled) return {textures.Tiled(*piece.sprite)};
    const Vec2 scale = pixelsPerUv / piece.sprite->Size();
    return textures.SpriteAt(*piece.sprite, std::max(scale.x, scale.y));
}

std::optional<std::size_t> FlatPass::CoverOf(const DrawList& list, const Mat4& toClip, Vec2 targetSize) {
    std::optional<std::size_t> cover;
    for (std::size_t i = 0; i < list.Pieces().size(); ++i) {
        const DrawList::Piece& piece = list.Pieces()[i];
        const std::span<const DrawVertex> triangles = list.VerticesOf(piece);
        if (!SpansTarget(piece, triangles, toClip, targetSize)) continue;
        const Vec2 density = PixelsPerUv(triangles, toClip, targetSize);
        if (std::isfinite(density.x + density.y) && RegionFor(piece, density).opaque) cover = i;
    }
    return cover;
}

FlatPass::Batch FlatPass::Prepare(const DrawList& list, const Mat4& toClip, Vec2 targetSize) {
    Batch batch{toClip, {}, {}, CoverOf(list, toClip, targetSize)};
    for (std::size_t i = 0; i < list.Pieces().size(); ++i) {
        const DrawList::Piece& piece = list.Pieces()[i];
        const std::span<const DrawVertex> triangles = list.VerticesOf(piece);
        if (piece.clip && IsOutside(triangles, *piece.clip)) continue;
        const Vec2 density = PixelsPerUv(triangles, toClip, targetSize);
        if (!std::isfinite(density.x + density.y)) continue;

        if (i < batch.cover.value_or(0)) {
            // Sprites under the cover are still packed in their turn, once each, so that every sprite lies where it
            // would have without the cover and its edges are rounded alike. A camera's picture would be drawn anew.
            if (!piece.picture) RegionFor(piece, density);
            continue;
        }
        const TextureRegion region = RegionFor(piece, density);
        if (i == batch.cover) {
            const Color color = triangles.front().color;
            const bool plain =
                !piece.sprite && std::ranges::all_of(triangles, [&](auto& vertex) { return vertex.color == color; });
            if (plain) {
                batch.background = color;
                continue;
            }
        }
        const Run* last = batch.runs.empty() ? nullptr : &batch.runs.back();
        if (!last || last->texture != region.texture || last->onTop != piece.onTop || last->clip != piece.clip) {
            batch.runs.push_back({region.texture, piece.onTop, piece.clip, static_cast<int>(batch.vertices.size())});
        }
        batch.runs.back().count += static_cast<int>(triangles.size());

        const Vec2 ramp = piece.glyph ? GlyphRamp(piece.glyphSpread, density.x) : Vec2(1, 0);
        for (const DrawVertex& vertex : triangles) {
            batch.vertices.push_back({vertex.position, region.origin + vertex.uv * region.scale, ramp,
                                      Premultiplied(vertex.color, piece.blend)});
        }
    }
    return batch;
}

void FlatPass::Draw(const Batch& batch, const std::optional<PixelArea>& within) const {
    if (batch.runs.empty()) return;

    program.Use();
    program.Set("toClip", batch.toClip);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(batch.vertices) * sizeof(Vertex), batch.vertices.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);

    for (const Run& run : batch.runs) {
        SetEnabled(GL_DEPTH_TEST, !run.onTop);
        std::optional<PixelArea> scissor = within;
        if (run.clip) {
            const PixelArea clip{glm::round(glm::clamp(run.clip->min, 0.f, 1e5f)),
                                 glm::round(glm::clamp(run.clip->max, 0.f, 1e5f))};
            scissor = within ? PixelArea{glm::max(clip.min, within->min), glm::min(clip.max, within->max)} : clip;
        }
        SetEnabled(GL_SCISSOR_TEST, scissor.has_value());
        if (scissor) {
            const glm::ivec2 size = glm::max(scissor->max - scissor->min, 0);
            glScissor(scissor->min.x, scissor->min.y, size.x, size.y);
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    glDisable(GL_SCISSOR_TEST);
}
