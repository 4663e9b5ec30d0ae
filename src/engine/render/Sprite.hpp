#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/Asset.hpp"
#include "engine/core/Math.hpp"

class SceneObject;
struct Bitmap;

// A picture that is sharp at any size: an SVG file, a recoloured copy of one (`source`), or a portrait of a
// template's meshes (`look`). docs/art.md describes the files.
class Sprite : public Asset {
public:
    static constexpr float PixelsPerUnit = 100;

    // The margins that keep their size when the sprite is sliced.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    static std::unique_ptr<Sprite> Decode(std::string text);

    // In the sprite's own pixels, as is the border.
    Vec2 Size() const { return source ? source->Size() : size; }
    Border SliceBorder() const { return source ? source->SliceBorder() : border; }

    // Null unless this is a portrait, which only a renderer can turn into pixels.
    const SceneObject* Look() const;
    // The rotation of the camera that takes the portrait.
    Quat LookView() const { return view; }
    // Blank for a portrait.
    Bitmap Rasterize(int width, int height) const;

    void Validate() const override;

private:
    std::string SvgText() const;

    std::string svg;
    Border border;
    Vec2 size{256, 256};
    Ref<Sprite> source;
    std::map<std::string, std::string> recolor;
    Ref<SceneObject> look;
    Quat view = Euler(28, 215, 0);

    RECORD_FIELDS(Sprite, size, source, recolor, look, view)
};
