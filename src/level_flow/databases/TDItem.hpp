#pragma once

#include <string>

#include "engine/content/Fields.hpp"
#include "engine/core/Ref.hpp"

class Sprite;

// The base of abilities, perks and effects.
struct TDItem {
    int prefabID = -1;   // unique within its database
    int instanceID = -1; // of a copy made in play
    Ref<Sprite> icon;
    std::string name = "Item";
    std::string desp = "Item's description";

    static void Clone(const TDItem& source, TDItem& target) { target = source; }

    RECORD_FIELDS(TDItem, prefabID, instanceID, icon, name, desp)
};
