/*
 * Keeps the list of resources in one asset, where a resource is known by its position in the list.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "level_flow/databases/Database.hpp"

class Sprite;

// One of the framework's resources.
struct RscItem {
    std::string name;
    Ref<Sprite> icon;
    bool enableCarry = true;

    RECORD_FIELDS(RscItem, name, icon, enableCarry)
};

// `RscItem` has no `prefabID`, so of the inherited lookups only `GetItem` compiles when used.
class Rsc_DB : public ItemDatabase<Rsc_DB, RscItem> {
public:
    static constexpr std::string_view Location = "DB/RscDB";

    static std::vector<RscItem>& GetList() { return GetDB().rscList; }
    static int GetCount() { return static_cast<int>(GetList().size()); }
    // Unlike `GetItem`, which gives null, an index outside the list throws `std::out_of_range`.
    static const std::string& GetName(int index) { return GetList().at(static_cast<std::size_t>(index)).name; }
    static Ref<Sprite> GetIcon(int index) { return GetList().at(static_cast<std::size_t>(index)).icon; }
    static std::vector<std::string> Labels() { return LabelsOf(GetList(), &RscItem::name); }

    auto Lists() { return std::tie(rscList); }

    std::vector<RscItem> rscList;

    FIELDS(Rsc_DB, Asset, rscList, copiedFromOldDB)
};
