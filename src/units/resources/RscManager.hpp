#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/ProcessWide.hpp"
#include "engine/scene/Component.hpp"
#include "units/resources/GainType.hpp"

class Sprite;

// The battle's resources, one whole amount for each entry of the resource database. They are apart from the stored
// gold. Lists of amounts are indexed by resource and may be shorter than the number of resources, never longer.
// With no manager in the scene, nothing is gained and nothing can be paid.
class RscManager : public Component {
public:
    using GainType = ::GainType;

    // Finds the scene's manager; warns when there is none.
    static bool Init();
    static int GetResourceCount();
    static const std::vector<int>& GetResourceList();
    // The amounts carried over from the last won battle; -1 for those that do not carry.
    static const std::vector<int>& GetCachedList() { return cachedList; }
    static float GetSellMultiplier();
    static std::string GetRscName(int idx);
    static Sprite* GetRscIcon(int idx);

    // The perk bonus is written into a list of floats.
    static void GainRsc(std::vector<float>& list, GainType type = GainType::Generic);
    static void GainRsc(std::vector<float>&& list, GainType type = GainType::Generic) { GainRsc(list, type); }
    template <std::integral T>
    static void GainRsc(const std::vector<T>& list, GainType type = GainType::Generic) {
        GainRsc(IntToFloatList(list), type);
    }
    static bool SpendRsc(const std::vector<float>& list);
    template <std::integral T>
    static bool SpendRsc(const std::vector<T>& list) {
        return SpendRsc(IntToFloatList(list));
    }
    static bool HasSufficientRsc(const std::vector<float>& list);
    template <std::integral T>
    static bool HasSufficientRsc(const std::vector<T>& list) {
        return HasSufficientRsc(IntToFloatList(list));
    }
    // Whether there are at least `count` resources.
    static bool VerifyRscList(int count);
    static void CachedRsc();

    // Both add: a multiplier grows by addition too.
    static void ModifyRegenModRate(const std::vector<float>& list);
    static void ModifyRegenMulRate(const std::vector<float>& list);
    float GetRegenRate(int idx) const;

    // The list operations work in place. Those with two lists do nothing when the lengths differ.
    template <std::integral T>
    static std::vector<float> IntToFloatList(const std::vector<T>& list) {
        return std::vector<float>(list.begin(), list.end());
    }
    // Pads or cuts to the number of resources in the database.
    template <class T>
    static std::vector<T>& MatchRscList(std::vector<T>& list, std::type_identity_t<T> fill) {
        list.resize(DatabaseCount(), fill);
        return list;
    }
    // Whole amounts grow by the modifier's whole part.
    template <class T>
    static std::vector<T>& ApplyModifier(std::vector<T>& list, const std::vector<float>& modifiers) {
        if (list.size() != modifiers.size()) return list;
        for (std::size_t i = 0; i < list.size(); ++i) list[i] += static_cast<T>(modifiers[i]);
        return list;
    }
    static std::vector<float>& ApplyMultiplier(std::vector<float>& list, const std::vector<float>& factors);
    // Whole amounts are rounded, halves to even.
    template <class T>
    static std::vector<T>& ApplyMultiplier(std::vector<T>& list, float factor) {
        for (T& amount : list) {
            const float product = static_cast<float>(amount) * factor;
            amount = static_cast<T>(std::integral<T> ? RoundHalfEven(product) : product);
        }
        return list;
    }

    void OnCreated() override;
    void OnFixedStep() override { RegenerateRsc(); }

    std::vector<int> rscList{100};
    bool carryOver = false;
    float sellValueMultiplier = 1;
    bool regenerateRsc = false;
    std::vector<float> regenModList; // per second
    std::vector<float> regenMulList;

private:
    static std::size_t DatabaseCount();
    void RegenerateRsc();

    static inline auto& instance = ProcessWide<Ref<RscManager>>();
    static inline auto& cachedList = ProcessWide<std::vector<int>>();

    std::vector<float> regenCachedList;

    FIELDS(RscManager, Component, rscList, carryOver, sellValueMultiplier, regenerateRsc, regenModList, regenMulList)
};
