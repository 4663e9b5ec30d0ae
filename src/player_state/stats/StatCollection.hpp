#pragma once

#include <map>
#include <stdexcept>

#include <boost/describe/enum.hpp>

#include "player_state/stats/Stat.hpp"

BOOST_DEFINE_ENUM_CLASS(StatType, None, Attack, AttackSpeed, MoveSpeed, CritChance, CritDamage, Health, FreezeChance,
                        BonusExp, Shield, PercentDamage, Cooldown, Duration, PercentRegenHealth, PercentShield)

// The stats of one owner. An operation on a stat that is missing, or of a kind that lacks it, only writes a log line.
class StatCollection {
public:
    virtual ~StatCollection() = default;

    // Where a subclass creates its stats.
    virtual void ConfigureStats() {}

    bool ContainStat(StatType type) const { return statDict.contains(type); }
    // Null when there is none or it is not a `T`.
    template <class T = Stat>
    T* GetStat(StatType type) const {
        return ContainStat(type) ? dynamic_cast<T*>(statDict.at(type).get()) : nullptr;
    }
    // Throws `std::invalid_argument` when there is one of that type already.
    template <class T>
    T& CreateStat(StatType type) {
        if (ContainStat(type)) throw std::invalid_argument("The collection has that stat already");
        return static_cast<T&>(*(statDict[type] = std::make_unique<T>()));
    }
    template <class T>
    T& CreateOrGetStat(StatType type) {
        T* found = GetStat<T>(type);
        return found ? *found : CreateStat<T>(type);
    }

    // `update` recomputes the stat afterwards.
    void AddStatModifier(StatType target, std::shared_ptr<StatModifier> mod, bool update = false);
    void RemoveStatModifier(StatType target, const StatModifier& mod, bool update = false);
    void ClearStatModifier(StatType target, bool update = false);
    void UpdateStatModifer(StatType target);
    void ScaleStat(StatType target, int level);

    // The same for every stat.
    void ClearStatModifiers(bool update = false);
    void UpdateStatModifiers();
    void ScaleStatCollection(int level);

private:
    struct Complaint;

    template <class T>
    T* Target(StatType target, const Complaint& complaint) const;

    std::map<StatType, std::unique_ptr<Stat>> statDict;
};
