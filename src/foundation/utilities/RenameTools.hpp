#pragma once

#include <string>

#include "engine/scene/SceneObject.hpp"

// Names a shop item after its place among its siblings.
class RenameTools : public Component {
public:
    void Rename() { Owner().SetName("StoreItem" + std::to_string(Owner().SiblingIndex())); }

    FIELDS(RenameTools, Component)
};
