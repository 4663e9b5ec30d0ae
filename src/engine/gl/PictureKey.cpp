/*
 * Compares what two pictures are made from, and finds the pixels to redraw when only overlay
 * pieces differ. Pieces are matched by their index in the list, so one inserted and another
 * removed can make all those between count as changed.
 */
#include "engine/gl/PictureKey.hpp"

#include <glm/common.hpp>

#include "engine/render/Sprite.hpp"

namespace {

bool SamePiece(const DrawList& one, const DrawList& other, std::size_t index) {
    DrawList::Piece piece = one.Pieces()[index];
    DrawList::Piece otherPiece = other.Pieces()[index];
    // `first` shifts when an earlier piece gains or loses vertices, which changes nothing in this
    // one. The vertices themselves are compared below.
    piece.first = otherPiece.first = 0;
    return piece == otherPiece &&
           std::ranges::equal(one.VerticesOf(one.Pieces()[index]), other.VerticesOf(other.Pieces()[index]));
}

} // namespace

PictureKey::Flats::Flats(DrawList drawn) : list(std::move(drawn)) {
    for (const DrawList::Piece& piece : list.Pieces()) {
        showsPictures |= piece.picture != nullptr;
        sprites.push_back(piece.sprite ? piece.sprite->GetId() : Object::Id());
    }
}

void PictureKey::SetSight(std::span<const PlacedMesh> scenery, std::span<const PlacedMesh> actors, const MeshView& view,
                          DrawList drawables) {
    sight = {{scenery, view, size}, {actors, view, size}, Flats(std::move(drawables))};
}

bool PictureKey::operator==(const PictureKey& other) const {
    return !ShowsPictures() && !other.ShowsPictures() && size == other.size && sight == other.sight &&
           overlay == other.overlay;
}

std::optional<ChangedAreas> PictureKey::Changed(const PictureKey& drawn) const {
    const DrawList& list = overlay.list;
    const DrawList& old = drawn.overlay.list;
    if (ShowsPictures() || drawn.ShowsPictures() || size != drawn.size || sight || drawn.sight ||
        list.Pieces().size() != old.Pieces().size()) {
        return std::nullopt;
    }
    // A pixel more on each side, for edges that filtering softens.
    const auto pixel = [&](Vec2 point) { return glm::clamp(glm::ivec2(point), glm::ivec2(0), size); };
    ChangedAreas changed;
    for (std::size_t i = 0; i < list.Pieces().size(); ++i) {
        if (overlay.sprites[i] == drawn.overlay.sprites[i] && SamePiece(list, old, i)) continue;
        // The box starts inside out, so the first vertex sets both ends. If neither piece has
        // vertices it stays so, and is skipped below.
        Rect bounds{Vec2(Infinity), Vec2(-Infinity)};
        // Both places count: the old one must be cleared and the new one drawn.
        for (const DrawList* either : {&list, &old}) {
            for (const DrawVertex& vertex : either->VerticesOf(either->Pieces()[i])) {
                bounds = {glm::min(bounds.min, Vec2(vertex.position)), glm::max(bounds.max, Vec2(vertex.position))};
            }
        }
        if (bounds.min.x <= bounds.max.x) {
            // A span from 10.3 to 20.6 becomes 9 to 22, then is held within the picture.
            changed.Add({pixel(glm::floor(bounds.min) - 1.f), pixel(glm::ceil(bounds.max) + 1.f)});
        }
    }
    return changed;
}
