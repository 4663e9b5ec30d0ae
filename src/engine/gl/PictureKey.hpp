#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/gl/ChangedAreas.hpp"
#include "engine/gl/RenderTarget.hpp"
#include "engine/gl/SceneryKey.hpp"
#include "engine/render/DrawList.hpp"

// All that a picture depends on, so that one that would come out as the last did need not be drawn again, and one that
// differs from it in a few flat things only there.
class PictureKey {
public:
    explicit PictureKey(glm::ivec2 size) : size(size) {}

    // Flat things on the screen, whose positions are pixels.
    void SetOverlay(DrawList list) { overlay = Flats(std::move(list)); }
    // What a camera shows beneath the overlay: its scenery and actors, seen that way, and its drawables.
    void SetSight(std::span<const PlacedMesh> scenery, std::span<const PlacedMesh> actors, const MeshView& view,
                  DrawList drawables);

    // Never true of a key that shows a camera's picture, which can change while nothing else does.
    bool operator==(const PictureKey& other) const;
    // The pixels that a picture of this key would change in one of `drawn`, a box around each changed piece from where
    // it was to where it is, when no camera shows beneath either and the overlay's pieces are the same in number;
    // nothing otherwise.
    std::optional<ChangedAreas> Changed(const PictureKey& drawn) const;

private:
    struct Flats {
        Flats() = default;
        explicit Flats(DrawList list);
        bool operator==(const Flats&) const = default;

        DrawList list;
        // One a piece: another sprite may take a dead one's place in memory.
        std::vector<Object::Id> sprites;
        bool showsPictures = false;
    };

    struct Sight {
        SceneryKey scenery;
        SceneryKey actors;
        Flats drawables;

        bool operator==(const Sight&) const = default;
    };

    bool ShowsPictures() const { return overlay.showsPictures || (sight && sight->drawables.showsPictures); }

    glm::ivec2 size;
    Flats overlay;
    std::optional<Sight> sight;
};
