/*
 * Fixes the spelling of the analytics parameter keys as compile-time string views, so that code
 * can name a key instead of repeating its text. The first namespace holds the standard keys; the
 * second adds the game's own and takes in the first through a using-directive, so a name qualified
 * with the second finds both sets. Six texts have a constant in both namespaces: item_category,
 * item_name, source, value, location and price. A change to one of a pair must be made to its twin
 * as well, or the two names stop meaning the same key.
 */
#pragma once

#include <string_view>

// The analytics client's standard parameters.
namespace BaseParamNames {
// Being inline, each constant is one object shared by all the sources that include this header.
// The views point at string literals, which live as long as the program, so a copy of a view can
// be kept without owning the text.
inline constexpr std::string_view ID = "id";
inline constexpr std::string_view CATEGORY = "category";
inline constexpr std::string_view NAME = "name";
// A separate key from "source", which ParameterSource and SOURCE spell.
inline constexpr std::string_view SOURCE_ID = "source_id";
inline constexpr std::string_view RESULT = "result";
inline constexpr std::string_view ParameterCampaign = "campaign";
inline constexpr std::string_view ParameterItemName = "item_name";
inline constexpr std::string_view ParameterItemId = "item_id";
inline constexpr std::string_view ParameterItemCategory = "item_category";
inline constexpr std::string_view ParameterItemBrand = "item_brand";
inline constexpr std::string_view ParameterIndex = "index";
inline constexpr std::string_view ParameterGroupId = "group_id";
inline constexpr std::string_view ParameterFlightNumber = "flight_number";
inline constexpr std::string_view ParameterEndDate = "end_date";
inline constexpr std::string_view ParameterDestination = "destination";
inline constexpr std::string_view ParameterCurrency = "currency";
inline constexpr std::string_view ParameterCreativeSlot = "creative_slot";
inline constexpr std::string_view ParameterCreativeName = "creative_name";
inline constexpr std::string_view ParameterCP1 = "cp1";
inline constexpr std::string_view ParameterCoupon = "coupon";
inline constexpr std::string_view ParameterContentType = "content_type";
inline constexpr std::string_view ParameterContent = "content";
inline constexpr std::string_view ParameterItemVariant = "item_variant";
// "level", "level_name" and the "level_id" of the second namespace are three different keys.
inline constexpr std::string_view ParameterLevel = "level";
inline constexpr std::string_view ParameterLocation = "location";
inline constexpr std::string_view ParameterLevelName = "level_name";
inline constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr std::string_view ParameterValue = "value";
inline constexpr std::string_view ParameterTravelClass = "travel_class";
inline constexpr std::string_view ParameterTransactionId = "transaction_id";
inline constexpr std::string_view ParameterTerm = "term";
inline constexpr std::string_view ParameterTax = "tax";
inline constexpr std::string_view ParameterStartDate = "start_date";
inline constexpr std::string_view ParameterSource = "source";
inline constexpr std::string_view ParameterCharacter = "character";
inline constexpr std::string_view ParameterSearchTerm = "search_term";
inline constexpr std::string_view ParameterScore = "score";
inline constexpr std::string_view ParameterQuantity = "quantity";
inline constexpr std::string_view ParameterPrice = "price";
inline constexpr std::string_view ParameterOrigin = "origin";
inline constexpr std::string_view ParameterNumberOfRooms = "number_of_rooms";
inline constexpr std::string_view ParameterNumberOfPassengers = "number_of_passengers";
inline constexpr std::string_view ParameterNumberOfNights = "number_of_nights";
inline constexpr std::string_view ParameterMedium = "medium";
inline constexpr std::string_view ParameterShipping = "shipping";
inline constexpr std::string_view ParameterSuccess = "success";
inline constexpr std::string_view ParameterAchievementId = "achievement_id";
} // namespace BaseParamNames

namespace TovarinParamNames {
using namespace BaseParamNames;

// A name declared directly in this namespace wins over one that the using-directive brings in.
// Adding an ID here would therefore hide the base ID from code that writes the qualified name,
// without an error.
inline constexpr std::string_view AD_TYPE = "ad_type";
inline constexpr std::string_view AD_LOCATION = "ad_location";
inline constexpr std::string_view STAGE = "stage";
inline constexpr std::string_view ATTACK = "attack";
inline constexpr std::string_view HP = "hp";
inline constexpr std::string_view MOVE_SPEED = "move_speed";
inline constexpr std::string_view ATTACK_SPEED = "attack_speed";
inline constexpr std::string_view CRIT_CHANCE = "crit_chance";
inline constexpr std::string_view CRIT_DAMAGE = "crit_damage";
// The artifact keys count from 1, so code that works from an index starting at 0 has to add 1:
// index 0 belongs to "artifact_1" and "level_artifact_1".
inline constexpr std::string_view ARTIFACT_1 = "artifact_1";
inline constexpr std::string_view ARTIFACT_2 = "artifact_2";
inline constexpr std::string_view ARTIFACT_3 = "artifact_3";
inline constexpr std::string_view ARTIFACT_4 = "artifact_4";
inline constexpr std::string_view LEVEL_ARTIFACT_1 = "level_artifact_1";
inline constexpr std::string_view LEVEL_ARTIFACT_2 = "level_artifact_2";
inline constexpr std::string_view LEVEL_ARTIFACT_3 = "level_artifact_3";
inline constexpr std::string_view LEVEL_ARTIFACT_4 = "level_artifact_4";
inline constexpr std::string_view WIN = "win";
inline constexpr std::string_view LOSE = "lose";
inline constexpr std::string_view REVIVE = "revive";
inline constexpr std::string_view SKILL = "skill";
// The same text as ParameterItemCategory. Views compare by their characters, so the two names are
// equal as keys, and an event that used both would name one key twice.
inline constexpr std::string_view ITEM_CATEGORY = "item_category";
inline constexpr std::string_view ITEM_NAME = "item_name";
inline constexpr std::string_view SOURCE = "source";
inline constexpr std::string_view VALUE = "value";
inline constexpr std::string_view TYPE = "type";
inline constexpr std::string_view LOADING_TIME = "loading_time";
inline constexpr std::string_view LEVEL_ID = "level_id";
inline constexpr std::string_view LEVEL_RETRY = "level_retry";
// The text runs "ingame" together although the constant's name splits it. Lower-casing the name
// would give "in_game_action_count", which is another key; the same goes for the duration below.
inline constexpr std::string_view IN_GAME_ACTION_COUNT = "ingame_action_count";
inline constexpr std::string_view IN_GAME_DURATION = "ingame_duration";
inline constexpr std::string_view ACTION_INDEX = "action_index";
// Equal to ParameterLocation, but distinct from "ad_location" above.
inline constexpr std::string_view LOCATION = "location";
inline constexpr std::string_view BUTTON_NAME = "button_name";
inline constexpr std::string_view PURCHASE_ITEM_ID = "purchase_item_id";
inline constexpr std::string_view PRICE = "price";
} // namespace TovarinParamNames
