#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/content/Fields.hpp"
#include "engine/core/Math.hpp"

class Camera;
class Sprite;
struct TextLayout;
struct TextPaint;

enum class Blend { Alpha, Additive };
ENUM_NAMES(Blend, Alpha, Additive)

struct DrawVertex {
    Vec3 position;
    Vec2 uv; // 0 to 1 across the sprite, from its bottom left
    Color color;

    bool operator==(const DrawVertex&) const = default;
};

// Unlit triangles, drawn in the order they are added. What is added passes through the current transform, which
// leads to screen pixels on the overlay and to world space elsewhere. A null sprite is plain white.
class DrawList {
public:
    static constexpr Rect WholeSprite{{0, 0}, {1, 1}};

    // A run of triangles that show the same thing.
    struct Piece {
        const Sprite* sprite = nullptr;
        const Camera* picture = nullptr;
        char32_t glyph = 0;    // its uvs are ems from the corner of its distance field
        float glyphSpread = 0; // how far beyond its edge the glyph is filled, in ems
        bool tiled = false;
        bool onTop = false;
        Blend blend = Blend::Alpha;
        std::optional<Rect> clip;
        std::size_t first = 0;
        std::size_t count = 0;

        bool operator==(const Piece&) const = default;
    };

    void SetTransform(const Mat4& matrix) { transform = matrix; }
    void SetBlend(Blend value) { blend = value; }
    // On top, nothing in the world hides it.
    void SetOnTop(bool value) { onTop = value; }
    // Cuts what follows to the bounds of `rect` under the current transform. Clips nest, and act on the overlay only.
    void PushClip(const Rect& rect);
    void PopClip() { clips.pop_back(); }

    void AddQuad(const Rect& rect, const Sprite* sprite, Color color, const Rect& uv = WholeSprite);
    // The sprite's borders keep their size times `borderScale`, and shrink evenly where the rectangle is too small.
    void AddSliced(const Rect& rect, const Sprite* sprite, Color color, float borderScale = 1);
    // Three vertices each.
    void AddTriangles(std::span<const DrawVertex> triangles, const Sprite* sprite);
    // The same, with the sprite repeating beyond 0 to 1.
    void AddTiledTriangles(std::span<const DrawVertex> triangles, const Sprite* sprite);
    void AddText(const TextLayout& text, const TextPaint& paint);
    // What a running camera sees; nothing otherwise.
    void AddPicture(const Rect& rect, const Camera& camera, Color color);

    void Clear();
    // The pieces from that one on, as a list of their own.
    DrawList Since(std::size_t piece) const;
    // The same triangles, showing the same things.
    bool operator==(const DrawList& other) const { return pieces == other.pieces && vertices == other.vertices; }
    const std::vector<Piece>& Pieces() const { return pieces; }
    std::span<const DrawVertex> VerticesOf(const Piece& piece) const {
        return std::span(vertices).subspan(piece.first, piece.count);
    }

private:
    void Add(Piece piece, std::span<const DrawVertex> triangles);
    void AddGlyphs(const TextLayout& text, Vec2 offset, float spread, Color color, bool tagColors);

    Mat4 transform{1};
    Blend blend = Blend::Alpha;
    bool onTop = false;
    std::vector<Rect> clips;
    std::vector<DrawVertex> vertices;
    std::vector<Piece> pieces;
};
