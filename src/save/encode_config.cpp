/*
 * Turns catalogue keys into stored names and keeps text values in the engine's preference store,
 * either enciphered with DES or as they are. A caller can take a name from KeyName, with a number
 * added where one key serves many entries, and hand it to a setter or getter. setConfig enciphers
 * before the store sees the value, and getConfig deciphers after reading it. SetConfigUnecode and
 * GetConfigUnecode skip the cipher but use the same store. The setters record nothing about which
 * way an entry was written, so a key has to be read through the same pair that wrote it.
 */
#include "save/encode_config.h"

#include <algorithm>

#include "engine/prefs/pref_store.h"
#include "save/system_safety.h"

namespace {

// One row per catalogue value, in the order of their numbers.
constexpr std::array<EncodeConfig::KeyRow, EncodeConfig::kKeyCount> kRows = {{
    {EncodeConfig::Key::KEY_DEATH_NUM, "KEY_DEATH_NUM"},
    {EncodeConfig::Key::KEY_NEW_USER_FIRST_ROUND, "KEY_NEW_USER_FIRST_ROUND"},
    {EncodeConfig::Key::KEY_SINGLE_LEADERBOARD_SHOW_DIALOG, "KEY_SINGLE_LEADERBOARD_SHOW_DIALOG"},
    {EncodeConfig::Key::KEY_REWARD_GUIDE, "KEY_REWARD_GUIDE"},
    {EncodeConfig::Key::KEY_UNLOCK_TIME_Level_, "KEY_UNLOCK_TIME_Level_"},
    {EncodeConfig::Key::KEY_XIAO_KAIPING_TIME, "KEY_XIAO_KAIPING_TIME"},
    {EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, "KEY_UNLOCK_REWARD_TIME_Level_"},
    {EncodeConfig::Key::KEY_QUALITY_SELECT_RED_POINT, "KEY_QUALITY_SELECT_RED_POINT"},
    {EncodeConfig::Key::KEY_USER_NET_ID, "KEY_USER_NET_ID"},
    {EncodeConfig::Key::KEY_USER_NET_TYPE, "KEY_USER_NET_TYPE"},
    {EncodeConfig::Key::KEY_LevelList_RedPoint, "KEY_LevelList_RedPoint"},
    {EncodeConfig::Key::KEY_LEVELLISTLOGINDATA_, "KEY_LEVELLISTLOGINDATA_"},
    {EncodeConfig::Key::KEY_LAST_NEW_LEVEL, "KEY_LAST_NEW_LEVEL"},
    {EncodeConfig::Key::KEY_LEADERBOARD_DATA, "KEY_LEADERBOARD_DATA"},
    {EncodeConfig::Key::KEY_LEADERBOARD_NAME, "KEY_LEADERBOARD_NAME"},
    {EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE, "KEY_LEADERBOARD_COUNTRY_CODE"},
    {EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "KEY_SHOW_LOCAL_ZINDLE_TIME"},
    {EncodeConfig::Key::KEY_LEVEL_INFORMATION_UP, "KEY_LEVEL_INFORMATION_UP"},
    {EncodeConfig::Key::KEY_GET_FREE_LEVEL_FRAG_NUM, "KEY_GET_FREE_LEVEL_FRAG_NUM"},
    {EncodeConfig::Key::KEY_CHANGE_USERNAME_SUCCESS, "KEY_CHANGE_USERNAME_SUCCESS"},
    {EncodeConfig::Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME, "KEY_LAST_GET_FREE_LEVEL_FRAG_TIME"},
    {EncodeConfig::Key::KEY_LEVEL_IN_SET_STATE_, "KEY_LEVEL_IN_SET_STATE_"},
    {EncodeConfig::Key::KEY_ARCHIVING_Result_SHOW_AD_TIME, "KEY_ARCHIVING_Result_SHOW_AD_TIME"},
    {EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME, "KEY_LEVEL_SET_UNLOCK_TIME"},
    {EncodeConfig::Key::KEY_Show_Level_List, "KEY_Show_Level_List"},
    {EncodeConfig::Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, "KEY_LEVEL_SET_LAST_COME_IN_INFO"},
    {EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_, "KEY_LEVEL_SET_FREE_ENTER_"},
    {EncodeConfig::Key::key_show_shield_ad, "key_show_shield_ad"},
    {EncodeConfig::Key::key_show_shield_ad_count, "key_show_shield_ad_count"},
    {EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE, "KEY_SHEILD_BALL_TEST_THREE"},
    {EncodeConfig::Key::KEY_SHOW_CLIMB_TOWER, "KEY_SHOW_CLIMB_TOWER"},
    {EncodeConfig::Key::KEY_CURRENT_USER_BALL, "KEY_CURRENT_USER_BALL"},
    {EncodeConfig::Key::KEY_SHOW_CLIMB_TOWER_TIME, "KEY_SHOW_CLIMB_TOWER_TIME"},
    {EncodeConfig::Key::Key_Continuity_Pass_Level_, "Key_Continuity_Pass_Level_"},
    {EncodeConfig::Key::KEY_SINGLE_LEADERBOARD_DATA_, "KEY_SINGLE_LEADERBOARD_DATA_"},
    {EncodeConfig::Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL, "KEY_CLIMBING_TOWER_CURRENT_LEVEL"},
    {EncodeConfig::Key::KEY_CLIMBING_TOWER_CURRENT_STATE, "KEY_CLIMBING_TOWER_CURRENT_STATE"},
    {EncodeConfig::Key::KEY_ARCHIVING_FREE_BALL, "KEY_ARCHIVING_FREE_BALL"},
    {EncodeConfig::Key::KEY_LATEST_ACTIVE_DATE, "KEY_LATEST_ACTIVE_DATE"},
    {EncodeConfig::Key::KEY_SHOW_DUN_AD, "KEY_SHOW_DUN_AD"},
    {EncodeConfig::Key::KEY_START_WELFARE_DUN_DATE, "KEY_START_WELFARE_DUN_DATE"},
    {EncodeConfig::Key::KEY_START_WELFARE_DUN_COUNT, "KEY_START_WELFARE_DUN_COUNT"},
    {EncodeConfig::Key::KEY_START_WELFARE_PAGE_DATE, "KEY_START_WELFARE_PAGE_DATE"},
    {EncodeConfig::Key::KEY_START_WELFARE_PAGE_COUNT, "KEY_START_WELFARE_PAGE_COUNT"},
    {EncodeConfig::Key::KEY_MAIN_VIEW_SHOW_RED, "KEY_MAIN_VIEW_SHOW_RED"},
    {EncodeConfig::Key::KEY_SHOW_RESULT_WELFARE_NUM, "KEY_SHOW_RESULT_WELFARE_NUM"},
    {EncodeConfig::Key::KEY_RESULT_WELFARE_DATE, "KEY_RESULT_WELFARE_DATE"},
    {EncodeConfig::Key::KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS, "KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS"},
    {EncodeConfig::Key::KEY_SHOW_LOCAL_ZINDLE, "KEY_SHOW_LOCAL_ZINDLE"},
    {EncodeConfig::Key::KEY_INIT_HEALTH, "KEY_INIT_HEALTH"},
    {EncodeConfig::Key::KEY_RESET_CLIMB_TOWER_DATA, "KEY_RESET_CLIMB_TOWER_DATA"},
    {EncodeConfig::Key::KEY_CLIMB_TOWER_LEVEL_REWARD_STATE, "KEY_CLIMB_TOWER_LEVEL_REWARD_STATE"},
    {EncodeConfig::Key::KEY_COLLECTION_ACTIVITY_FLAG, "KEY_COLLECTION_ACTIVITY_FLAG"},
    {EncodeConfig::Key::KEY_CLIMB_TOWER_MASK_CHANGE, "KEY_CLIMB_TOWER_MASK_CHANGE"},
    {EncodeConfig::Key::KEY_COLLECTION_START_TIME, "KEY_COLLECTION_START_TIME"},
    {EncodeConfig::Key::KEY_COLLECTION_END_TIME, "KEY_COLLECTION_END_TIME"},
    {EncodeConfig::Key::KEY_RECEIVE_HIGH_REWARD, "KEY_RECEIVE_HIGH_REWARD"},
    {EncodeConfig::Key::KEY_RECEIVE_MEDIUM_REWARD, "KEY_RECEIVE_MEDIUM_REWARD"},
    {EncodeConfig::Key::KEY_RECEIVE_LOW_REWARD, "KEY_RECEIVE_LOW_REWARD"},
    {EncodeConfig::Key::KEY_COLLECTION_ACTIVITY_ON, "KEY_COLLECTION_ACTIVITY_ON"},
    {EncodeConfig::Key::KEY_SHOW_MYSTIC_GIFT, "KEY_SHOW_MYSTIC_GIFT"},
    {EncodeConfig::Key::KEY_FIRST_OVER_PERCENT40, "KEY_FIRST_OVER_PERCENT40"},
    {EncodeConfig::Key::KEY_LEVEL_FRAG_STATE, "KEY_LEVEL_FRAG_STATE"},
    {EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME, "KEY_RESTORE_HEALTH_TIME"},
    {EncodeConfig::Key::KEY_CLIMB_TOWER_TOAST_ONCE, "KEY_CLIMB_TOWER_TOAST_ONCE"},
    {EncodeConfig::Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "KEY_HIDE_CLIMB_TOWER_RED_POINT"},
    {EncodeConfig::Key::KEY_LAST_FREE_ROLE_FRAG_TIME, "KEY_LAST_FREE_ROLE_FRAG_TIME"},
    {EncodeConfig::Key::KEY_GET_ROLE_FRAG_BY_FREE, "KEY_GET_ROLE_FRAG_BY_FREE"},
    {EncodeConfig::Key::KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME, "KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME"},
    {EncodeConfig::Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT, "KEY_GET_ROLE_FRAG_BY_AD_COUNT"},
    {EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, "KEY_SHOWED_USE_SUPER_HEART"},
    {EncodeConfig::Key::KEY_INIT_CLIMB_TOWER_RED_TIME, "KEY_INIT_CLIMB_TOWER_RED_TIME"},
    {EncodeConfig::Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "KEY_SHOWED_RECOMMEND_LEVEL_UI"},
    {EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "KEY_CURRENT_RECOMMEND_LEVEL"},
    {EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "KEY_CURRENT_RECOMMEND_LEVEL_NUM"},
    {EncodeConfig::Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "KEY_GETED_RECOMMEND_LEVEL_GIFT"},
    {EncodeConfig::Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, "KEY_RECOMMEND_LEVEL_REWARD_NUM"},
    {EncodeConfig::Key::KEY_PRIORITY_RECOMMENDED_LEVEL, "KEY_PRIORITY_RECOMMENDED_LEVEL"},
    {EncodeConfig::Key::KEY_PRIORITY_RECOMMENDED_LEVEL_ID, "KEY_PRIORITY_RECOMMENDED_LEVEL_ID"},
    {EncodeConfig::Key::KEY_NEW_VERSION_INSTALL_TIME, "KEY_NEW_VERSION_INSTALL_TIME"},
    {EncodeConfig::Key::KEY_ARCHIVING_SHOW_BUY_TIME, "KEY_ARCHIVING_SHOW_BUY_TIME"},
    {EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME, "KEY_ARCHIVING_SHOW_AD_TIME"},
    {EncodeConfig::Key::KEY_ARCHIVE_RECURRECTION_VIDEO_INTERVAL, "KEY_ARCHIVE_RECURRECTION_VIDEO_INTERVAL"},
    {EncodeConfig::Key::KEY_NOT_RECEIVED_ROLE_FRAG_NUM, "KEY_NOT_RECEIVED_ROLE_FRAG_NUM"},
    {EncodeConfig::Key::KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY, "KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY"},
    {EncodeConfig::Key::KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE, "KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE"},
    {EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_PURCHASE_TIME, "KEY_REVIVE_PRIVILEGE_PURCHASE_TIME"},
    {EncodeConfig::Key::KEY_SHOW_CLIMB_TOWER_DAYS, "KEY_SHOW_CLIMB_TOWER_DAYS"},
    {EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE_DIALOG, "KEY_SHEILD_BALL_TEST_THREE_DIALOG"},
    {EncodeConfig::Key::KEY_SONGBALL_PROBABILITY, "KEY_SONGBALL_PROBABILITY"},
    {EncodeConfig::Key::KEY_INFINITE_REVIVE_START_TIME, "KEY_INFINITE_REVIVE_START_TIME"},
    {EncodeConfig::Key::KEY_LAST_RECORD_TIME, "KEY_LAST_RECORD_TIME"},
    {EncodeConfig::Key::KEY_FIRST_SHOW_VEY_LAND_SALE_TIME, "KEY_FIRST_SHOW_VEY_LAND_SALE_TIME"},
    {EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "KEY_ENTER_LEVEL_NUM_PER_DAY"},
    {EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "KEY_SHOW_SHOP_RED_POINT_PER_DAY"},
    {EncodeConfig::Key::KEY_REVIVE_PRIVILEGE_START_TIME, "KEY_REVIVE_PRIVILEGE_START_TIME"},
    {EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, "KEY_LATEST_TIME_UNLOCK_LEVEL"},
    {EncodeConfig::Key::KEY_LAST_INTERSTITIAL_SHOW_TIME, "KEY_LAST_INTERSTITIAL_SHOW_TIME"},
    {EncodeConfig::Key::KEY_SHIELDBALL_PROBABILITY, "KEY_SHIELDBALL_PROBABILITY"},
    {EncodeConfig::Key::KEY_MUMMYBALL_PROBABILITY, "KEY_MUMMYBALL_PROBABILITY"},
    {EncodeConfig::Key::KEY_SOUNDBALL_PROBABILITY, "KEY_SOUNDBALL_PROBABILITY"},
    {EncodeConfig::Key::KEY_FLOATBALL_PROBABILITY, "KEY_FLOATBALL_PROBABILITY"},
    {EncodeConfig::Key::KEY_CLOWNBALL_PROBABILITY, "KEY_CLOWNBALL_PROBABILITY"},
    {EncodeConfig::Key::KEY_BALL_TAG, "KEY_BALL_TAG"},
    {EncodeConfig::Key::KEY_SHOPPING_GET_FREE_BALL_COUNT, "KEY_SHOPPING_GET_FREE_BALL_COUNT"},
    {EncodeConfig::Key::KEY_COLLECT_DATA_NUMBER, "KEY_COLLECT_DATA_NUMBER"},
    {EncodeConfig::Key::KEY_COLLECT_DATA_Level_, "KEY_COLLECT_DATA_Level_"},
    {EncodeConfig::Key::KEY_DIAMOND_CONSUME, "KEY_DIAMOND_CONSUME"},
    {EncodeConfig::Key::KEY_DIAMOND_BUY, "KEY_DIAMOND_BUY"},
}};

}  // namespace

// The table has static storage, so the reference stays good for the whole program. Its texts are
// the names that values are saved under when a caller goes through KeyName, so a changed letter,
// even only its case, puts values saved earlier out of that key's reach. A new row belongs at the
// place its number gives it, because the search in KeyName needs ascending order.
const std::array<EncodeConfig::KeyRow, EncodeConfig::kKeyCount>& EncodeConfig::AllKeys() { return kRows; }

// Finds the row by binary search on the key's number and hands out a view of its text without
// building a string. A number with no row gives an empty view, not an error.
std::string_view EncodeConfig::KeyName(Key key) {
  // The search stops at the first row whose number is not below the key's. With rows out of order
  // it could pass over an entry that is in the table, and that key would come back without a name.
  auto it = std::lower_bound(kRows.begin(), kRows.end(), key,
                             [](const KeyRow& row, Key k) { return static_cast<int>(row.key) < static_cast<int>(k); });
  // The row found may be a later one: with rows numbered 5 and 8, a search for 7 stops at 8, so
  // the keys must be compared before the name is used. The end test comes first because a number
  // above the last row leaves no row to look at.
  return it != kRows.end() && it->key == key ? it->name : std::string_view();
}

// Names one entry of a numbered family. The digits follow the text directly, with no separator put
// in: KEY_UNLOCK_TIME_Level_ with 12 gives "KEY_UNLOCK_TIME_Level_12", and KEY_DEATH_NUM with 3
// gives "KEY_DEATH_NUM3". A negative suffix keeps its minus sign, and a key without a row leaves
// the bare number as the name.
std::string EncodeConfig::KeyName(Key key, long long suffix) {
  return std::string(KeyName(key)) + std::to_string(suffix);
}

// Uses the cipher settings current at the moment of the call. Settings installed later apply to
// later writes only, and entries already stored are not enciphered again, so the package's
// settings need to be in place before the first value is saved.
bool EncodeConfig::setConfig(std::string_view key, std::string_view values) {
  return setConfig(key, values, CurrentCipherSettings());
}

// Takes the key and vector from the caller instead of the installed settings. getConfig has no
// matching parameter, so it cannot be told which pair an entry was written with.
bool EncodeConfig::setConfig(std::string_view key, std::string_view values, const CipherSettings& cipher) {
  const std::optional<std::string> enciphered = SystemSafety::StringEncryptByDES(values, cipher.desKey, cipher.desIv);
  // Leaves before the store is touched, so a value saved earlier under this key stays. A false
  // result can therefore mean that enciphering failed or that SetString returned false.
  if (!enciphered) return false;
  return engine::Prefs().SetString(key, *enciphered);
}

// Returns the deciphered text, or the default both when the key is absent and when the stored text
// cannot be deciphered. A caller that passes "0" gets "0" in either case and cannot tell the two
// apart. The entry itself is not removed or rewritten.
std::string EncodeConfig::getConfig(std::string_view key, std::string_view defaultValue) {
  engine::PrefStore& store = engine::Prefs();
  if (!store.HasKey(key)) return std::string(defaultValue);
  const std::optional<std::string> plain = SystemSafety::StringDecryptByDES(store.GetString(key));
  // An empty text that deciphers properly counts as a value and is returned; only an empty
  // optional brings in the default.
  return plain ? *plain : std::string(defaultValue);
}

// Stores the text as it stands. Unlike setConfig it returns nothing, so the outcome of the write
// does not reach the caller.
void EncodeConfig::SetConfigUnecode(std::string_view key, std::string_view values) {
  engine::Prefs().SetString(key, values);
}

// Hands back the text without deciphering it. For an entry written by setConfig that is the cipher
// text, and nothing in the result says so.
std::string EncodeConfig::GetConfigUnecode(std::string_view key, std::string_view defaultValue) {
  engine::PrefStore& store = engine::Prefs();
  // The default is copied into a string of its own, so the result does not depend on how long the
  // caller's view lasts.
  if (!store.HasKey(key)) return std::string(defaultValue);
  return store.GetString(key, defaultValue);
}
