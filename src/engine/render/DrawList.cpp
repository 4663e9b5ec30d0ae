/*
 * Turns quads, sliced sprites, text and camera pictures into one vertex array, cut into pieces
 * that each name a range of it. The public calls build triangles in local coordinates and hand
 * them to Add, which applies the transform and stamps the piece with the current blend, clip and
 * onTop. State therefore has to be set before the call it should affect, and later changes leave
 * earlier pieces as they are.
 */
#include "engine/render/DrawList.hpp"

#include <array>

#include <glm/common.hpp>

#include "engine/render/Camera.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/text/Font.hpp"
#include "engine/render/text/TextLayout.hpp"

namespace {

// In ems, added to the reach of a bold glyph on every side.
constexpr float BoldSpread = 0.018f;
// Sideways shift per unit of height: a point one em above the baseline moves 0.2 em to the right.
constexpr float ItalicSlant = 0.2f;
// Room around a glyph for its soft edge, in ems.
constexpr float GlyphFringe = 0.04f;

// Corners run round from the minimum, and the two triangles share the diagonal from a to c.
std::array<DrawVertex, 6> Quad(const Rect& rect, const Rect& uv, Color color) {
    const DrawVertex a{{rect.min, 0}, uv.min, color};
    const DrawVertex b{{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color};
    const DrawVertex c{{rect.max, 0}, uv.max, color};
    const DrawVertex d{{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color};
    return {a, b, c, a, c, d};
}

} // namespace

void DrawList::PushClip(const Rect& rect) {
    // Starts inside out, so that the first corner sets both ends.
    Rect clip{Vec2(Infinity), Vec2(-Infinity)};
    for (const DrawVertex& corner : Quad(rect, {}, {})) {
        const Vec2 point = transform * Vec4(corner.position, 1);
        clip = {glm::min(clip.min, point), glm::max(clip.max, point)};
    }
    if (!clips.empty()) clip = {glm::max(clip.min, clips.back().min), glm::min(clip.max, clips.back().max)};
    // Clips that don't overlap would end before they begin. Along one axis, 20 to 30 inside 0 to
    // 10 gives a minimum of 20 and a maximum of 10, which becomes the empty range 20 to 20.
    clips.push_back({clip.min, glm::max(clip.min, clip.max)});
}

void DrawList::AddQuad(const Rect& rect, const Sprite* sprite, Color color, const Rect& uv) {
    if (color.a > 0) Add({.sprite = sprite}, Quad(rect, uv, color));
}

void DrawList::AddSliced(const Rect& rect, const Sprite* sprite, Color color, float borderScale) {
    if (!sprite || color.a <= 0) return AddQuad(rect, sprite, color);

    const Sprite::Border border = sprite->SliceBorder();
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    // One scale serves both axes, so corners keep their shape. Borders of 30 and 30 in a rectangle
    // 40 wide bring it down to 40 / 60, and the middle column vanishes.
    float scale = borderScale;
    for (int axis = 0; axis < 2; ++axis) {
        if (low[axis] + high[axis] > 0) scale = std::min(scale, rect.Size()[axis] / (low[axis] + high[axis]));
    }
    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // The cuts in the sprite don't follow the scale: a shrunken border still shows its whole strip
    // of the picture.
    const std::array<Vec2, 4> uvs{Vec2(0), low / sprite->Size(), 1.f - high / sprite->Size(), Vec2(1)};

    // One piece, led by a corner: its first triangle decides how finely the sprite is rasterized.
    std::vector<DrawVertex> patches;
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect patch{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            // Without borders only the middle patch has any area.
            if (patch.Size().x <= 0 || patch.Size().y <= 0) continue;
            const auto quad = Quad(patch, {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color);
            patches.insert(patches.end(), quad.begin(), quad.end());
        }
    }
    Add({.sprite = sprite}, patches);
}

void DrawList::AddTriangles(std::span<const DrawVertex> triangles, const Sprite* sprite) {
    Add({.sprite = sprite}, triangles);
}

void DrawList::AddTiledTriangles(std::span<const DrawVertex> triangles, const Sprite* sprite) {
    Add({.sprite = sprite, .tiled = true}, triangles);
}

void DrawList::AddText(const TextLayout& text, const TextPaint& paint) {
    if (text.size <= 0 || paint.opacity <= 0) return;

    // The distance field ends at Font::Reach, so a wide outline on small text is held back far
    // enough to leave room for its soft edge.
    const float spread = std::min(paint.outlineWidth / text.size, Font::Reach - GlyphFringe);
    const Color outline = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a * paint.opacity);
    // Order matters, since later pieces cover earlier ones: shadow, outline, then the face. The
    // shadow shares the outline's colour and spread, and only the face takes colours from tags.
    if (paint.shadowOffset != Vec2()) AddGlyphs(text, paint.shadowOffset, spread, outline, false);
    if (spread > 0) AddGlyphs(text, {}, spread, outline, false);
    AddGlyphs(text, {}, 0, paint.color.WithAlpha(paint.color.a * paint.opacity), true);
}

void DrawList::AddGlyphs(const TextLayout& text, Vec2 offset, float spread, Color color, bool tagColors) {
    for (const PlacedGlyph& glyph : text.glyphs) {
        const float reach = spread + (glyph.bold ? BoldSpread : 0);
        const float margin = std::min(reach + GlyphFringe, Font::Reach);
        const Rect ink = Font::Metrics(glyph.code).ink;
        const Rect shown{ink.min - margin, ink.max + margin};
        // The field extends Font::Reach beyond the ink on each side, and uvs count ems from that
        // corner. The margin is capped at the same reach, so the quad never leaves the field.
        const Vec2 fieldOrigin = ink.min - Font::Reach;
        const Color tint = tagColors && glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;

        auto quad = Quad(shown, {shown.min - fieldOrigin, shown.max - fieldOrigin}, tint);
        for (DrawVertex& corner : quad) {
            // Slants while y is still in ems from the baseline, before the size and the pen are
            // applied, so the foot of the glyph stays in place.
            if (glyph.italic) corner.position.x += corner.position.y * ItalicSlant;
            corner.position = corner.position * text.size + Vec3(glyph.pen + offset, 0);
        }
        Add({.glyph = glyph.code, .glyphSpread = reach}, quad);
    }
}

void DrawList::AddPicture(const Rect& rect, const Camera& camera, Color color) {
    // The piece holds the camera's address, so the camera has to outlive the list's use.
    if (camera.IsRunning() && color.a > 0) Add({.picture = &camera}, Quad(rect, WholeSprite, color));
}

void DrawList::Clear() {
    // Transform, blend and onTop survive a clear.
    clips.clear();
    vertices.clear();
    pieces.clear();
}

DrawList DrawList::Since(std::size_t piece) const {
    DrawList since;
    if (piece >= pieces.size()) return since;
    const std::size_t first = pieces[piece].first;
    since.vertices.assign(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end());
    for (std::size_t i = piece; i < pieces.size(); ++i) {
        since.pieces.push_back(pieces[i]);
        // Ranges count from the start of the new list's own vertices: a piece that began at vertex
        // 12, when the first one copied began at 6, now begins at 6.
        since.pieces.back().first -= first;
    }
    return since;
}

void DrawList::Add(Piece piece, std::span<const DrawVertex> triangles) {
    if (triangles.size() < 3) return;

    piece.onTop = onTop;
    piece.blend = blend;
    if (!clips.empty()) piece.clip = clips.back();
    piece.first = vertices.size();
    // Leftover vertices are stored but not counted: 7 give a count of 6. The next piece starts at
    // the array's real end, so its range still fits.
    piece.count = triangles.size() - triangles.size() % 3;
    pieces.push_back(piece);
    for (const DrawVertex& vertex : triangles) {
        vertices.push_back({transform * Vec4(vertex.position, 1), vertex.uv, vertex.color});
    }
}
