/*
 * Holds the model templates that a merge picks by index, and rejects a list too short to supply a
 * pair.
 */
#pragma once

#include <vector>

#include "engine/content/Asset.hpp"
#include "engine/core/Errors.hpp"

class SceneObject;

// The showcase's templates, by unit level.
class ModelList final : public Asset {
public:
    void Validate() const override {
        if (models.size() < 2) throw ContentError("a merge takes two models: before and after");
    }

    std::vector<Ref<SceneObject>> models;

    FIELDS(ModelList, Asset, models)
};
