#include "engine/gl/PictureKey.hpp"

#include "engine/render/Sprite.hpp"

void PictureKey::Add(DrawList list) {
    for (const DrawList::Piece& piece : list.Pieces()) {
        showsPictures |= piece.picture != nullptr;
        if (piece.sprite) sprites.push_back(piece.sprite->GetId());
    }
    lists.push_back(std::move(list));
}

void PictureKey::Add(std::span<const PlacedMesh> placed, const MeshView& view) {
    meshes.emplace_back(placed, view, size);
}

bool PictureKey::operator==(const PictureKey& other) const {
    return !showsPictures && !other.showsPictures && size == other.size && meshes == other.meshes &&
           sprites == other.sprites && lists == other.lists;
}
