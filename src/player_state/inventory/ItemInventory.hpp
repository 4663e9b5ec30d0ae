#pragma once

#include <cstdint>

#include "engine/content/Fields.hpp"

enum class TypeResources { None, Resources, Artifact, Fragment };
ENUM_NAMES(TypeResources, None, Resources, Artifact, Fragment)

// The ids of the items of kind `Resources`.
enum class TypeResourcesValue { None = -1, Gold, Gem, Stamina, Exp, KeyGacha };
ENUM_NAMES(TypeResourcesValue, None, Gold, Gem, Stamina, Exp, KeyGacha)

// One line of the player's inventory.
struct ItemInventory {
    TypeResources type = TypeResources::None;
    int idItem = 0;

    virtual ~ItemInventory() = default;

    virtual std::int64_t Value() const = 0;
    virtual void Add(std::int64_t number) = 0;
    virtual void Sub(std::int64_t number) = 0;

    RECORD_FIELDS(ItemInventory, type, idItem)
};

// An amount of a currency. Spending stops at zero.
struct ItemResources : ItemInventory {
    std::int64_t value = 0;

    std::int64_t Value() const override { return value; }
    void Add(std::int64_t number) override;
    void Sub(std::int64_t number) override;

    FIELDS(ItemResources, ItemInventory, value)
};

struct ItemArtifact : ItemInventory {
    int idOnInventory = 0;
    int fragment = 0;
    int level = 1;

    std::int64_t Value() const override { return fragment; }
    virtual bool IsCanStack() const = 0;

    FIELDS(ItemArtifact, ItemInventory, idOnInventory, fragment, level)
};

// Copies of an artifact counted in one line. The count may go below zero.
struct ItemStack : ItemArtifact {
    bool IsCanStack() const override { return true; }
    void Add(std::int64_t number) override;
    void Sub(std::int64_t number) override;

    FIELDS(ItemStack, ItemArtifact)
};

// An artifact with a line of its own: adding to it or taking from it throws.
struct ItemDistinc : ItemArtifact {
    bool IsCanStack() const override { return false; }
    void Add(std::int64_t number) override;
    void Sub(std::int64_t number) override;
};
