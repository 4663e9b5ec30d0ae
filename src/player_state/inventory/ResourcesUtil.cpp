/*
 * Adds, spends and reads the player's currencies, artifacts and fragments. `InitResources` points
 * the entries at the lists inside the live record, so a change made through an entry needs no
 * copying back, only a save. The overloads that take a source lead to the two that change amounts
 * under `Guarded`, and add the analytics report. Until an entry exists, gains and spends of its
 * type change nothing and the reads through `Entry` throw.
 */
#include "player_state/inventory/ResourcesUtil.hpp"

#include "engine/content/EnumNames.hpp"
#include "engine/core/Log.hpp"
#include "foundation/events/TovarinEventDispatcher.hpp"
#include "player_state/GameManager.hpp"

namespace {

using Stacks = UserResourceCollectionItem<ItemStack>;

void Save() {
    GameManager::Instance()->SaveDataCreatePlayer();
}

} // namespace

void ResourcesUtil::InitResources() {
    Inventory& inventory = GameManager::Instance()->dataCreatePlayer.inventoryNew;

    // A repeated run finds the entry of the first one and only points it at the newly loaded list.
    auto& amounts = CreateOrGetResource<UserResourceItem<ItemResources>>(TypeResources::Resources);
    amounts.SetValue(inventory.resources);
    amounts.eventChangeValue = [this](int id, std::int64_t) { OnAmountChanged(id); };

    const auto bind = [this](TypeResources type, std::vector<ItemStack>& list) {
        auto& stacks = CreateOrGetResource<Stacks>(type);
        // This also stamps the entry's type on every listed item, so the entry must know its type
        // by now; `CreateResource` sets it.
        stacks.SetValue(list);
        stacks.eventChangeValue = [](int, std::int64_t) { Save(); };
    };
    bind(TypeResources::Artifact, inventory.artifacts);
    bind(TypeResources::Fragment, inventory.fragments);
}

void ResourcesUtil::OnAmountChanged(int id) {
    using Tovarin::EventDispatcherExtension::PostEvent;
    // The amount has changed before this runs, so a listener that reads it gets the new one. A
    // currency without a case, such as `KeyGacha`, posts nothing.
    switch (static_cast<TypeResourcesValue>(id)) {
        case TypeResourcesValue::Gold: return PostEvent(*this, EventID::ChangeGold);
        case TypeResourcesValue::Gem: return PostEvent(*this, EventID::ChangeGem);
        case TypeResourcesValue::Stamina: return PostEvent(*this, EventID::ChangeStamina);
        default: return;
    }
}

void ResourcesUtil::AddResource(TypeResources type, int id, std::int64_t value, bool save) {
    Guarded([&] {
        // A type without an entry is passed over here, and the save below still runs.
        if (UserResource* entry = GetResource(type)) entry->AddValue(id, value);
        if (save) Save();
    });
}

void ResourcesUtil::SubResource(TypeResources type, int id, std::int64_t value, bool save) {
    // Unlike a gain, a spend of a type without an entry ends here, before the save.
    if (!ContainStat(type)) return;
    Guarded([&] {
        Entry(type).SubValue(id, value);
        if (save) Save();
    });
}

void ResourcesUtil::AddResource(TypeResources type, int id, std::int64_t value, std::string_view source, bool isBuy) {
    AddResource(type, id, value, true);
    ReportResource(type, id, source, value, isBuy ? TypeActionResources::Buy : TypeActionResources::Earn);
}

void ResourcesUtil::AddResource(const Item& item, std::string_view source, bool isBuy) {
    AddResource(item.type, item.id, item.value, source, isBuy);
}

void ResourcesUtil::AddResource(std::span<const Item> items, std::string_view source, bool isBuy) {
    // Each item is saved and reported by itself, and an error in adding one is logged without
    // holding up the next.
    for (const Item& item : items) AddResource(item, source, isBuy);
}

void ResourcesUtil::SubResource(TypeResources type, int id, std::int64_t value, std::string_view source, bool save) {
    ReportResource(type, id, source, value, TypeActionResources::Spend);
    SubResource(type, id, value, save);
}

void ResourcesUtil::SubResource(const Item& item, std::string_view source, bool save) {
    SubResource(item.type, item.id, item.value, source, save);
}

bool ResourcesUtil::CheckResource(TypeResources type, int id, std::int64_t value) const {
    // `None` is tested first because `Entry` would throw for a type without an entry. Owning
    // exactly the price is enough: 50 against 50 passes.
    return type == TypeResources::None || Entry(type).GetValue(id) >= value;
}

std::int64_t ResourcesUtil::GetResource(TypeResourcesValue id) const {
    return Entry(TypeResources::Resources).GetValue(static_cast<int>(id));
}

std::vector<ItemStack>& ResourcesUtil::GetResourceArtifact() const {
    // This is the bound list itself, so a caller's edits land in the record but are stored only by
    // a later save. An entry of another class throws `std::bad_cast`.
    return dynamic_cast<Stacks&>(Entry(TypeResources::Artifact)).CollectionsValue();
}

std::vector<ItemStack>& ResourcesUtil::GetResourceArtifactFragment() const {
    return dynamic_cast<Stacks&>(Entry(TypeResources::Fragment)).CollectionsValue();
}

UserResource& ResourcesUtil::Entry(TypeResources type) const {
    UserResource* entry = GetResource(type);
    if (!entry) throw std::out_of_range(fmt::format("There is no resource entry of type {}", EnumName(type)));
    return *entry;
}
