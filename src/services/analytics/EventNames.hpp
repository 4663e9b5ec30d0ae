/*
 * Keeps the texts of the events that go to analytics, apart from a few that the builders spell out
 * themselves. `TovarinEventName` takes in the standard names, so `EventBuilders.cpp` reaches both
 * sets through its one alias, `Event`. Some constants are also compared, by text, to choose extra
 * events or to count a level's starts, so two constants with the same text are the same to that
 * code.
 */
#pragma once

#include <string_view>

// The reports read these names as they stand, so even a misspelt one must stay as it is.

// The analytics client's standard events.
namespace BaseEventNames {
inline constexpr std::string_view ID = "id";
inline constexpr std::string_view CATEGORY = "category";
inline constexpr std::string_view NAME = "name";
inline constexpr std::string_view PostScore = "post_score";
inline constexpr std::string_view Login = "login";
inline constexpr std::string_view LevelUp = "level_up";
inline constexpr std::string_view GenerateLead = "generate_lead";
inline constexpr std::string_view EcommercePurchase = "ecommerce_purchase";
inline constexpr std::string_view EarnVirtualCurrency = "earn_virtual_currency";
// Sent with the same parameters as `AppOpen`: both take them from an attribution record.
inline constexpr std::string_view CampaignDetails = "campaign_details";
inline constexpr std::string_view BeginCheckout = "begin_checkout";
inline constexpr std::string_view AppOpen = "app_open";
inline constexpr std::string_view AddToWishlist = "add_to_wishlist";
inline constexpr std::string_view AddToCart = "add_to_cart";
inline constexpr std::string_view AddPaymentInfo = "add_payment_info";
inline constexpr std::string_view JoinGroup = "join_group";
inline constexpr std::string_view Search = "search";
inline constexpr std::string_view RemoveFromCart = "remove_from_cart";
// The same text as `LEVEL_START` below, so `EventLevelCheck` would treat either as a start.
inline constexpr std::string_view LevelStart = "level_start";
inline constexpr std::string_view ViewSearchResults = "view_search_results";
inline constexpr std::string_view ViewItemList = "view_item_list";
inline constexpr std::string_view ViewItem = "view_item";
inline constexpr std::string_view UnlockAchievement = "unlock_achievement";
// Shares its text with `LEVEL_END`, which is the one that `EventLevelEnd` uses.
inline constexpr std::string_view LevelEnd = "level_end";
inline constexpr std::string_view TutorialBegin = "tutorial_begin";
inline constexpr std::string_view SpendVirtualCurrency = "spend_virtual_currency";
inline constexpr std::string_view SignUp = "sign_up";
inline constexpr std::string_view Share = "share";
inline constexpr std::string_view SelectContent = "select_content";
inline constexpr std::string_view TutorialComplete = "tutorial_complete";
} // namespace BaseEventNames

// The game's own. The medium rectangle reports under the banner's names.
namespace TovarinEventName {
using namespace BaseEventNames;

inline constexpr std::string_view TAB_TO_PLAY = "tab_to_play";
// A button's name is added to it: `shop` gives `button_click_shop`. The builder that also takes a
// category sends it unchanged.
inline constexpr std::string_view BUTTON_CLICK = "button_click_";
inline constexpr std::string_view STAGE_START = "stage_start";
inline constexpr std::string_view STAGE_END = "stage_end";
inline constexpr std::string_view UPDATE_RESOURCE = "update_resouce";
inline constexpr std::string_view online_time = "online_time";
// Carries the advert's type and place as parameters, so one name serves adverts of different
// types.
inline constexpr std::string_view ADS_IMPRESSION = "ads_impression";
inline constexpr std::string_view SKILL_PICK = "skill_pick";
inline constexpr std::string_view ADS_COMPLETE_10 = "ads_complete_10";
inline constexpr std::string_view ADS_COMPLETE_20 = "ads_complete_20";
// The text does not follow the constant's name, so look for `splash_to_home` in the reports.
inline constexpr std::string_view SPLASH_LOADING = "splash_to_home";
inline constexpr std::string_view PREPARE_LEVEL = "prepare_level";
// Joined to the popup's name, as `popup_show_` and `shop` make `popup_show_shop`, so popups with
// different names report as different events.
inline constexpr std::string_view POPUP_SHOW = "popup_show_";
inline constexpr std::string_view POPUP_CLOSE = "popup_close_";
// Does more than name an event: `EventLevelCheck` raises the start counts and restarts the level
// clock when it gets this text.
inline constexpr std::string_view LEVEL_START = "level_start";
// `EventLevelCheck` follows it with an attribution event and a bare `level_passed`.
inline constexpr std::string_view LEVEL_WIN = "level_win";
// `EventLevelCheck` follows it with an attribution event and a bare `level_failed`.
inline constexpr std::string_view LEVEL_LOSE = "level_lose";
inline constexpr std::string_view IN_GAME_ACTION = "ingame_action";
// Reports the seconds since the level's start, taken from the sender's own clock.
inline constexpr std::string_view IN_GAME_DIE = "ingame_die";
// `EventAdsCheck` follows it with `show_rewarded_ads`, which has no parameters.
inline constexpr std::string_view AD_RV_CLICK = "ad_rv_click";
inline constexpr std::string_view AD_RV_SUCCESS = "ad_rv_success";
inline constexpr std::string_view AD_RV_FAIL = "ad_rv_fail";
inline constexpr std::string_view AD_RV_SKIP = "ad_rv_skip";
// `EventAdsCheck` follows it with `show_interstitial_ads`, which has no parameters.
inline constexpr std::string_view AD_INTERSTITIAL_SHOW = "ad_interstitial_show";
inline constexpr std::string_view AD_INTERSTITIAL_SUCCESS = "ad_interstitial_success";
inline constexpr std::string_view AD_INTERSTITIAL_FAIL = "ad_interstitial_fail";
inline constexpr std::string_view AD_INTERSTITIAL_ELIGIBLE = "ad_interstitial_eligible";
inline constexpr std::string_view AD_INTERSTITIAL_REQUEST = "ad_interstitial_request";
inline constexpr std::string_view AD_INTERSTITIAL_FILL = "ad_interstitial_fill";
inline constexpr std::string_view AD_INTERSTITIAL_IMPRESS = "ad_interstitial_impress";
inline constexpr std::string_view AD_INTERSTITIAL_CLOSED = "ad_interstitial_closed";
inline constexpr std::string_view AD_RV_ELIGIBLE = "ad_rv_eligible";
inline constexpr std::string_view AD_RV_REQUEST = "ad_rv_request";
inline constexpr std::string_view AD_RV_FILL = "ad_rv_fill";
inline constexpr std::string_view AD_RV_IMPRESS = "ad_rv_impress";
inline constexpr std::string_view AD_RV_CLOSED = "ad_rv_closed";
inline constexpr std::string_view AD_RETRY = "ad_retry";
inline constexpr std::string_view PURCHASE_ITEM = "purchase_item";
inline constexpr std::string_view COMPLETE_LV = "complete_lv_";
// Chosen over `SPEND_RESOURCE` by the `isEarn` flag of `EventResourceChange`.
inline constexpr std::string_view EARN_RESOURCE = "earn_resource";
inline constexpr std::string_view SPEND_RESOURCE = "spend_resource";
inline constexpr std::string_view AD_BANNER_CLOSED = "ad_banner_closed";
inline constexpr std::string_view AD_BANNER_IMPRESS = "ad_banner_impress";
inline constexpr std::string_view AD_BANNER_FILL = "ad_banner_fill";
inline constexpr std::string_view AD_BANNER_REQUEST = "ad_banner_request";
inline constexpr std::string_view AD_BANNER_ELIGIBLE = "ad_banner_eligible";
inline constexpr std::string_view AD_BANNER_TOP_POSITION = "ad_bannner_top";
inline constexpr std::string_view AD_BANNER_BOTTOM_POSITION = "ad_bannner_bottom";
// From here to `AD_MREC_ELIGIBLE` the texts equal the banner's, so code that compares texts cannot
// tell the two kinds apart, and a changed banner text needs its twin changed as well.
inline constexpr std::string_view AD_MREC_CLOSED = "ad_banner_closed";
inline constexpr std::string_view AD_MREC_IMPRESS = "ad_banner_impress";
inline constexpr std::string_view AD_MREC_FILL = "ad_banner_fill";
inline constexpr std::string_view AD_MREC_REQUEST = "ad_banner_request";
inline constexpr std::string_view AD_MREC_ELIGIBLE = "ad_banner_eligible";
inline constexpr std::string_view AD_OAA_CLOSED = "ad_oaa_closed";
inline constexpr std::string_view AD_OAA_IMPRESS = "ad_oaa_impress";
inline constexpr std::string_view AD_OAA_FILL = "ad_oaa_fill";
inline constexpr std::string_view AD_OAA_REQUEST = "ad_oaa_request";
inline constexpr std::string_view AD_OAA_ELIGIBLE = "ad_oaa_eligible";
// Sent by `EventLevelEnd` with a `RESULT` parameter, whereas a win or loss reported through
// `EventLevelCheck` has an event of its own.
inline constexpr std::string_view LEVEL_END = "level_end";
inline constexpr std::string_view AdLocSceneLoadData = "scene_load_data";
inline constexpr std::string_view ShowAdsFailed = "show_ads_failed";
inline constexpr std::string_view AdsSkipped = "ads_skipped";
} // namespace TovarinEventName
