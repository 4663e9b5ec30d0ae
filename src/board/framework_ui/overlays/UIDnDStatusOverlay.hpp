#pragma once

#include "engine/scene/Component.hpp"

class Label;

// Says, over a dragged tower, when it could not be built where it is.
class UIDnDStatusOverlay final : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Label> dndLabel;

    FIELDS(UIDnDStatusOverlay, Component, dndLabel)
};
