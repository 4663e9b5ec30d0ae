#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Asset.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Resources.hpp"

// The one asset of a kind, loaded from `Db::Location` at its first use. `Db::Lists()` ties the lists that it holds.
template <class Db>
class Database : public Asset {
public:
    // Null when the asset is missing or of another type.
    static Db* LoadDB() { return Resources::Load<Db>(Db::Location); }

    // Null while the asset is missing; the next call tries again.
    static Db* Init() {
        if (!instance) instance = LoadDB();
        return instance.Get();
    }

    // Throws a `ContentError` when the asset is missing, as does every lookup.
    static Db& GetDB() {
        if (Db* db = Init()) return *db;
        throw ContentError(std::string(Db::Location) + ": this database is missing");
    }

    // Takes over the lists of an older asset kept beside this one, if there is one (see OldDatabases.hpp).
    static void CopyFromOldDB() {
        if (Db* old = Resources::Load<Db>(std::string(Db::Location) + "_Obsolete")) {
            GetDB().Lists() = old->Lists();
            GetDB().copiedFromOldDB = true;
        }
    }
    static bool UpdatedToPost_2018_3() { return GetDB().copiedFromOldDB; }

    bool copiedFromOldDB = false;

protected:
    // "0 - First", "1 - Second" and so on.
    template <class Entry, class NameOf>
    static std::vector<std::string> LabelsOf(const std::vector<Entry>& entries, NameOf nameOf) {
        std::vector<std::string> labels;
        labels.reserve(entries.size());
        for (const Entry& entry : entries) {
            labels.push_back(std::to_string(labels.size()) + " - " + std::invoke(nameOf, entry));
        }
        return labels;
    }

private:
    static inline Ref<Db>& instance = ProcessWide<Ref<Db>>();
};

// Adds the lookups by position and by `prefabID` over `Db::GetList()`, which holds `Item`s or references to them.
// What is not there is null, or -1.
template <class Db, class Item>
class ItemDatabase : public Database<Db> {
public:
    static Item* GetItem(int index) {
        auto& list = Db::GetList();
        return index >= 0 && index < std::ssize(list) ? &Of(list[static_cast<std::size_t>(index)]) : nullptr;
    }

    static Item* GetPrefab(int prefabID) { return GetItem(GetPrefabIndex(prefabID)); }

    static int GetPrefabIndex(const Item* item) { return item ? GetPrefabIndex(item->prefabID) : -1; }
    static int GetPrefabIndex(int prefabID) {
        int index = 0;
        for (auto& entry : Db::GetList()) {
            if (Of(entry).prefabID == prefabID) return index;
            ++index;
        }
        return -1;
    }

    static std::vector<int> GetPrefabIDList() {
        std::vector<int> ids;
        ids.reserve(Db::GetList().size());
        for (auto& entry : Db::GetList()) ids.push_back(Of(entry).prefabID);
        return ids;
    }

private:
    static Item& Of(Item& entry) { return entry; }
    static Item& Of(Ref<Item>& entry) { return *entry; }
};
