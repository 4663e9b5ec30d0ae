/*
 * Turns the player record into JSON text and back by walking its members recursively.
 * `ForEachMember` holds the single list of names and serves both directions, so what `ToJson`
 * writes `FromJson` finds under the same name. The type of each member picks its form at compile
 * time. A member left out of that list is neither written nor read.
 */
#include "player_state/record/StoredForm.hpp"

#include <type_traits>
#include <utility>

#include "engine/content/Json.hpp"
#include "player_state/record/DataCreatePlayer.hpp"

namespace {
// Calls `member(name, value)` for each stored member of a record, in stored order.
template <class Record, class Visit>
void ForEachMember(Record& record, Visit member) {
    using Type = std::remove_const_t<Record>;
    // `Type` has lost its const, so the writer's const record and the reader's mutable one take
    // the same branch.
    if constexpr (std::is_same_v<Type, DataCreatePlayer>) {
        member("createdTimestamp", record.createdTimestamp);
        member("lastTimeLogin", record.lastTimeLogin);
        member("interstitialAds", record.interstitialAds);
        member("numberAds", record.numberAds);
        member("testSegment", record.testSegment);
        member("slots", record.slots);
        member("inventoryNew", record.inventoryNew);
        member("isPassTutorial", record.isPassTutorial);
        member("isPassTutorialFrenzy", record.isPassTutorialFrenzy);
        member("isPassTutorialAutoMerge", record.isPassTutorialAutoMerge);
    } else if constexpr (std::is_same_v<Type, TimeInGame>) {
        member("Day", record.day);
        member("Month", record.month);
        member("Year", record.year);
        member("Minutes", record.minutes);
        member("Hours", record.hours);
        member("Second", record.second);
    } else if constexpr (std::is_same_v<Type, SlotTDInfo>) {
        member("towerLevel", record.towerLevel);
        member("slotIndex", record.slotIndex);
    } else if constexpr (std::is_same_v<Type, Inventory>) {
        member("resources", record.resources);
        member("artifacts", record.artifacts);
        member("fragments", record.fragments);
    } else {
        // Every type not named above lands here as an inventory item, so a new kind of record
        // needs a branch of its own before this one.
        member("type", record.type);
        member("idItem", record.idItem);
        if constexpr (std::is_same_v<Type, ItemResources>) {
            member("value", record.value);
        } else {
            member("idOnInventory", record.idOnInventory);
            member("fragment", record.fragment);
            member("level", record.level);
        }
    }
}

template <class T>
concept List = requires(T list) {
    // Having a `size()` is the whole test. `std::string` passes it too, so a text member would
    // need an earlier branch in both directions.
    list.size();
};

template <class T>
Json ToJson(const T& value) {
    // An enum is stored as its number, so renumbering its enumerators would change the meaning of
    // existing saves.
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_integral_v<T>) {
        // This covers bool as well, which keeps its own type here; the reader accordingly expects
        // a bool and not a number.
        return value;
    } else if constexpr (List<T>) {
        Json::Array items;
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else {
        Json::Members members;
        ForEachMember(value, [&](const char* name, const auto& member) { members.push_back({name, ToJson(member)}); });
        return members;
    }
}

template <class Kind>
const Kind& Expect(const Json& json, std::string_view name) {
    // Nothing is converted: a number in quotes is refused where a number belongs, and the error
    // names the member.
    if (const Kind* value = json.As<Kind>()) return *value;
    throw JsonError(std::string(name) + " is of the wrong kind");
}

template <class T>
void FromJson(const Json& json, std::string_view name, T& value) {
    // Has to precede the integral branch, because bool is an integral type and would be expected
    // as a number there.
    if constexpr (std::is_same_v<T, bool>) {
        value = Expect<bool>(json, name);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        // Goes through the int branch and so shares its kind and range checks.
        FromJson(json, name, number);
        value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        const std::int64_t number = Expect<std::int64_t>(json, name);
        // A stored 3000000000 does not fit a 32-bit int and throws here; the cast below would turn
        // it into another number.
        if (!std::in_range<T>(number)) throw JsonError(std::string(name) + " is out of range");
        value = static_cast<T>(number);
    } else if constexpr (List<T>) {
        // Items are appended, so the list has to be empty beforehand, as it is in the fresh record
        // that `Read` passes. Each item starts from its defaults before it is filled.
        for (const Json& item : Expect<Json::Array>(json, name)) FromJson(item, name, value.emplace_back());
    } else {
        // Only the check matters here: a list or a number in place of a record throws.
        Expect<Json::Members>(json, name);
        ForEachMember(value, [&](const char* memberName, auto& member) {
            const Json* found = json.Find(memberName);
            // Null counts as absent. Without `isPassTutorial`, or with null for it, the flag stays
            // false.
            if (found && !found->IsNull()) FromJson(*found, memberName, member);
        });
    }
}
} // namespace

std::string StoredForm::Write(const DataCreatePlayer& record) {
    return ToJson(record).Dump();
}

DataCreatePlayer StoredForm::Read(std::string_view text) {
    DataCreatePlayer record;
    // An error leaves through here, so a caller never gets a half-filled record.
    FromJson(Json::Parse(text), "the record", record);
    return record;
}
