/*
 * Routes each operation to one stat by its type, after Target has checked that the stat exists and
 * is of a class that supports it. The calls for the whole collection go through the single ones,
 * so a stat of the wrong kind costs a log line there too and the rest still get their turn.
 */
#include "player_state/stats/StatCollection.hpp"

#include "engine/content/EnumNames.hpp"
#include "engine/core/Log.hpp"

// The words of an operation's two log lines.
struct StatCollection::Complaint {
    // Follows "Trying to", as in: Trying to clear Stat Modifiers from "Health", but StatCollection
    // does not contain that stat.
    std::string_view attempt;
    std::string_view wrongKind;
    std::string_view holder = "StatCollection";
};

template <class T>
T* StatCollection::Target(StatType target, const Complaint& complaint) const {
    // Null for a missing stat as well as for one of the wrong class, so ContainStat has to tell
    // the two apart for the log.
    T* stat = GetStat<T>(target);
    if (!ContainStat(target)) {
        LogInfo("[Stats] Trying to {} \"{}\", but {} does not contain that stat", complaint.attempt, EnumName(target),
                complaint.holder);
    } else if (!stat) {
        LogInfo("[Stats] Trying to {} stat \"{}\"", complaint.wrongKind, EnumName(target));
    }
    return stat;
}

void StatCollection::AddStatModifier(StatType target, std::shared_ptr<StatModifier> mod, bool update) {
    auto* stat =
        Target<StatModifiable>(target, {"add Stat Modifier to", "add Stat Modifier to non modifiable", "Stats"});
    if (!stat) return;
    // Without `update` the stat keeps its old modifier total, so several modifiers can be added
    // and computed once at the end.
    stat->AddModifier(std::move(mod));
    if (update) stat->UpdateModifiers();
}

void StatCollection::RemoveStatModifier(StatType target, const StatModifier& mod, bool update) {
    auto* stat =
        Target<StatModifiable>(target, {"remove Stat Modifier from", "remove Stat Modifier from non modifiable"});
    if (!stat) return;
    // Matches by address, so another modifier with the same value and kind is not removed.
    stat->RemoveModifier(mod);
    if (update) stat->UpdateModifiers();
}

void StatCollection::ClearStatModifier(StatType target, bool update) {
    auto* stat =
        Target<StatModifiable>(target, {"clear Stat Modifiers from", "clear Stat Modifiers from non modifiable"});
    if (!stat) return;
    stat->ClearModifiers();
    if (update) stat->UpdateModifiers();
}

void StatCollection::UpdateStatModifer(StatType target) {
    auto* stat =
        Target<StatModifiable>(target, {"Update Stat Modifiers for", "Update Stat Modifiers for a non modifiable"});
    if (stat) stat->UpdateModifiers();
}

void StatCollection::ScaleStat(StatType target, int level) {
    // Only an Attribute, or a class derived from it such as Vital, has a level part to scale.
    auto* stat = Target<Attribute>(target, {"Scale Stat for", "Scale Stat with a non scalable"});
    if (stat) stat->ScaleStat(static_cast<float>(level));
}

void StatCollection::ClearStatModifiers(bool update) {
    for (const auto& [type, stat] : statDict) ClearStatModifier(type, update);
}

void StatCollection::UpdateStatModifiers() {
    for (const auto& [type, stat] : statDict) UpdateStatModifer(type);
}

void StatCollection::ScaleStatCollection(int level) {
    for (const auto& [type, stat] : statDict) ScaleStat(type, level);
}
