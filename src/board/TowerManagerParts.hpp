#pragma once

#include "board/TowerManager.hpp"
#include "board/drag/AutoMerger.hpp"
#include "board/drag/DragAndDrop.hpp"
#include "board/slots/BoardSlots.hpp"
#include "board/slots/BuildableTowers.hpp"
#include "board/slots/TowerRegistry.hpp"
#include "engine/device/Input.hpp"

// For the board's own source files.
struct TowerManager::Parts {
    BoardSlots slots;
    BuildableTowers buildables;
    TowerRegistry registry{slots};
    DragAndDrop drag{slots, registry};
    AutoMerger autoMerger{registry, drag};

    // The screen point that a drag follows and ends at.
    Vec2 Cursor() const { return autoMerger.IsMerging() ? autoMerger.Cursor() : Input::PointerPosition(); }
};
