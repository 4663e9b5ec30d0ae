#pragma once

#include <optional>
#include <vector>

#include "engine/content/Asset.hpp"
#include "engine/render/model/Mesh.hpp"
#include "engine/render/model/ModelPart.hpp"

// A list of coloured primitives.
class Model : public Asset {
public:
    // Baked at first use, so a game that is never drawn pays nothing.
    const Mesh& Baked() const;

    void Validate() const override;

    Palette palette;
    Ref<Model> paletteFrom; // has the names that `palette` lacks
    std::vector<ModelPart> parts;

private:
    mutable std::optional<Mesh> mesh;

    RECORD_FIELDS(Model, palette, paletteFrom, parts)
};
