/*
 * Keeps the unit templates of the tower and creep databases usable. Reading a list first repairs
 * it by default, so labels and the id check meet no empty entries.
 */
#include "level_flow/databases/UnitDatabases.hpp"

#include <set>

#include "engine/core/Log.hpp"
#include "player_state/GameManager.hpp"
#include "units/UnitCreep.hpp"
#include "units/UnitTower.hpp"

namespace {

int& dbVersion = ProcessWide(0);

} // namespace

template <class Db, class UnitType>
std::vector<Ref<UnitType>>& UnitDatabase<Db, UnitType>::GetList(bool verify) {
    // `VerifyList` reads `Lists()` directly; going through a verifying `GetList` would recurse
    // without end.
    if (verify) VerifyList();
    // The unit list must come first in the tuple of `Lists()`.
    return std::get<0>(Db::GetDB().Lists());
}

template <class Db, class UnitType>
std::vector<std::string> UnitDatabase<Db, UnitType>::Labels() {
    return Db::LabelsOf(GetList(), [](const Ref<UnitType>& unit) { return unit->unitName; });
}

// The object list does not shift when a unit entry is dropped: the next entry is tried against the same object.
template <class Db, class UnitType>
void UnitDatabase<Db, UnitType>::VerifyList() {
    // The tuple holds references, so these names change the asset's own lists.
    auto [units, objects] = Db::GetDB().Lists();
    for (std::size_t i = 0; i < units.size();) {
        if (!units[i] && i < objects.size() && objects[i]) units[i] = objects[i]->template Get<UnitType>();
        if (!units[i]) {
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (i < objects.size()) {
            objects[i] = units[i]->Owner();
        } else {
            objects.emplace_back(units[i]->Owner());
        }
        ++i;
    }
    // Cuts off what dropped units leave behind: 3 objects beside 2 units become 2.
    objects.resize(std::min(objects.size(), units.size()));
}

template <class Db, class UnitType>
void UnitDatabase<Db, UnitType>::CheckPrefabID() {
    std::set<int> seen;
    for (const Ref<UnitType>& unit : GetList()) {
        if (!seen.insert(unit->prefabID).second) LogWarning(Db::SharedIdWarning, unit->Owner().Name());
    }
}

// The template bodies are in this source file, so other files link against these two
// instantiations.
template class UnitDatabase<Tower_DB, UnitTower>;
template class UnitDatabase<Creep_DB, UnitCreep>;

int Tower_DB::DbVersion() {
    return dbVersion;
}

void Tower_DB::SetDbVersion(int version) {
    dbVersion = version;
    GameManager::SetTowerTableVersion(version);
}
