#pragma once

#include <map>
#include <memory>
#include <span>
#include <stdexcept>

#include "foundation/singletons/SingletonMonoDontDestroy.hpp"
#include "player_state/inventory/UserResource.hpp"

// Typed access to the inventory of the live player record: a change made here is a change of the record.
class ResourcesUtil final : public SingletonMonoDontDestroy<ResourcesUtil> {
public:
    // Binds the entries to the record's lists; it runs after every load of the record.
    void InitResources();

    // Throws `std::invalid_argument` when the type has an entry already.
    template <class T>
    T& CreateResource(TypeResources type) {
        const auto [entry, isNew] = resourceDict.try_emplace(type, std::make_unique<T>());
        if (!isNew) throw std::invalid_argument("The resource has an entry already");
        entry->second->type = type;
        return static_cast<T&>(*entry->second);
    }
    // Null when there is no entry or it is not a `T`.
    template <class T = UserResource>
    T* GetResource(TypeResources type) const {
        return ContainStat(type) ? dynamic_cast<T*>(resourceDict.at(type).get()) : nullptr;
    }
    template <class T>
    T& CreateOrGetResource(TypeResources type) {
        T* found = GetResource<T>(type);
        return found ? *found : CreateResource<T>(type);
    }
    bool ContainStat(TypeResources type) const { return resourceDict.contains(type); }

    // An error in one of these two is logged, and the record is then not saved.
    void AddResource(TypeResources type, int id, std::int64_t value, bool save);
    void SubResource(TypeResources type, int id, std::int64_t value, bool save);

    // These also report to analytics. A gain is always saved.
    void AddResource(TypeResources type, int id, std::int64_t value, std::string_view source, bool isBuy);
    void AddResource(const Item& item, std::string_view source, bool isBuy);
    void AddResource(std::span<const Item> items, std::string_view source, bool isBuy);
    void SubResource(TypeResources type, int id, std::int64_t value, std::string_view source, bool save);
    void SubResource(const Item& item, std::string_view source, bool save);

    // Whether the player has that much; a price of type `None` is free. From here on a missing entry throws.
    bool CheckResource(TypeResources type, int id, std::int64_t value) const;
    bool CheckResource(const Item& item) const { return CheckResource(item.type, item.id, item.value); }

    std::int64_t GetResource(TypeResourcesValue id) const;
    std::int64_t GetResourceGold() const { return GetResource(TypeResourcesValue::Gold); }
    std::int64_t GetResourceGem() const { return GetResource(TypeResourcesValue::Gem); }
    std::int64_t GetResourceStamina() const { return GetResource(TypeResourcesValue::Stamina); }
    std::int64_t GetResourceKey() const { return GetResource(TypeResourcesValue::KeyGacha); }
    std::vector<ItemStack>& GetResourceArtifact() const;
    std::vector<ItemStack>& GetResourceArtifactFragment() const;

private:
    UserResource& Entry(TypeResources type) const;
    void OnAmountChanged(int id);

    std::map<TypeResources, std::unique_ptr<UserResource>> resourceDict;

    FIELDS(ResourcesUtil, Component)
};
