#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "player_state/inventory/Item.hpp"
#include "services/analytics/FirebaseTrackingBase.hpp"

// One kind of resource in the registry.
class UserResource {
public:
    TypeResources type = TypeResources::None;
    std::function<void(int id, std::int64_t amount)> eventChangeValue;

    virtual ~UserResource() = default;

    virtual void AddValue(int id, std::int64_t value) = 0;
    virtual void SubValue(int id, std::int64_t value) = 0;
    virtual std::int64_t GetValue(int id) const = 0;

    void InvokeEventChange(int id, std::int64_t value) const {
        if (eventChangeValue) eventChangeValue(id, value);
    }
};

// Works on a list of its own until it is given one.
template <class T>
class UserResourceInventory : public UserResource {
public:
    // `list` must outlive its use here.
    virtual void SetValue(std::vector<T>& list) { itemCollections = &list; }
    std::vector<T>& CollectionsValue() const { return *itemCollections; }

    // The first with that id, or null.
    T* GetItemById(int id) const {
        const auto found = std::ranges::find(*itemCollections, id, &T::idItem);
        return found == itemCollections->end() ? nullptr : &*found;
    }

protected:
    T& Append(int id) {
        T& item = itemCollections->emplace_back();
        item.type = type;
        item.idItem = id;
        return item;
    }

private:
    std::vector<T> ownList;
    std::vector<T>* itemCollections = &ownList;
};

// Amounts of currencies. Every change is announced.
template <class T>
class UserResourceItem final : public UserResourceInventory<T> {
public:
    void AddValue(int id, std::int64_t value) override {
        T* item = this->GetItemById(id);
        (item ? *item : this->Append(id)).Add(value);
        this->InvokeEventChange(id, value);
    }

    void SubValue(int id, std::int64_t value) override {
        T* item = this->GetItemById(id);
        if (!item) return;
        item->Sub(value);
        this->InvokeEventChange(id, -value);
    }

    std::int64_t GetValue(int id) const override {
        const T* item = this->GetItemById(id);
        return item ? item->Value() : 0;
    }

    // An amount that the player did not have yet is reported as a starting gift.
    void AddOrOverrideValue(int id, std::int64_t value) {
        if (T* item = this->GetItemById(id)) {
            item->value = value;
            this->InvokeEventChange(id, value);
        } else {
            AddValue(id, value);
            ReportResource(this->type, id, "Newbie", value, TypeActionResources::Earn);
        }
    }
};

// Artifacts or their fragments. Only stacking items can be added or spent, and no change is announced.
template <class T>
class UserResourceCollectionItem final : public UserResourceInventory<T> {
public:
    // Caps what is added to an existing stack.
    int limitStackCount = std::numeric_limits<int>::max();

    void SetValue(std::vector<T>& list) override {
        UserResourceInventory<T>::SetValue(list);
        for (T& item : list) item.type = this->type;
        isCanStack = T().IsCanStack();
    }

    void AddValue(int id, std::int64_t value) override {
        if (!isCanStack) return;
        if (T* item = this->GetItemById(id)) {
            item->Add(value);
            item->fragment = std::min(item->fragment, limitStackCount);
        } else {
            this->Append(id).Add(value);
        }
    }

    void SubValue(int id, std::int64_t value) override {
        T* item = this->GetItemById(id);
        if (item && item->IsCanStack()) item->Sub(value);
    }

    std::int64_t GetValue(int id) const override {
        std::int64_t sum = 0;
        for (const T& item : this->CollectionsValue()) {
            if (item.idItem != id) continue;
            sum += item.Value();
            if (isCanStack) break;
        }
        return sum;
    }

private:
    bool isCanStack = false;
};
