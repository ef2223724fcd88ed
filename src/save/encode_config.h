#pragma once
// Save values kept in the preference store under the names of the save-key catalogue, either as they are
// ("plain": SetConfigUnecode / GetConfigUnecode) or enciphered with SystemSafety (setConfig / getConfig).
//
// These talk to the engine's store directly, not through PlayerPrefences, so the gate's off switch does not
// reach them. The stored key is a catalogue name exactly as spelled, often followed by a decimal number
// (a level number, world number or index) that the caller appends: KeyName(Key::KEY_REWARD_GUIDE) + "12".

#include <array>
#include <string>
#include <string_view>

#include "save/cipher_settings.h"

class EncodeConfig {
 public:
  // The catalogue. Each value's name is its preference key; the numbers are the values other parts of the
  // game refer to. Keys that are read enciphered are marked; every other key is plain text unless its owner
  // keeps it in the engine store's own integer or text entry (noted).
  enum class Key : int {
    KEY_DEATH_NUM = 0,
    KEY_NEW_USER_FIRST_ROUND = 1,
    KEY_SINGLE_LEADERBOARD_SHOW_DIALOG = 2,
    KEY_REWARD_GUIDE = 3,        // enciphered; + level number: "OpenOver" once the reward-level guide was opened
    KEY_UNLOCK_TIME_Level_ = 4,  // + level number: universal-time ticks
    KEY_XIAO_KAIPING_TIME = 5,
    KEY_UNLOCK_REWARD_TIME_Level_ = 6,  // + world number: local-time ticks, default "0"
    KEY_QUALITY_SELECT_RED_POINT = 7,
    KEY_USER_NET_ID = 8,    // enciphered: the game server user id
    KEY_USER_NET_TYPE = 9,  // enciphered: the id type of the user id
    KEY_LevelList_RedPoint = 10,
    KEY_LEVELLISTLOGINDATA_ = 11,  // enciphered; + 53: a decimal count
    KEY_LAST_NEW_LEVEL = 12,
    KEY_LEADERBOARD_DATA = 13,
    KEY_LEADERBOARD_NAME = 14,
    KEY_LEADERBOARD_COUNTRY_CODE = 15,
    KEY_SHOW_LOCAL_ZINDLE_TIME = 16,
    KEY_LEVEL_INFORMATION_UP = 17,
    KEY_GET_FREE_LEVEL_FRAG_NUM = 18,
    KEY_CHANGE_USERNAME_SUCCESS = 19,
    KEY_LAST_GET_FREE_LEVEL_FRAG_TIME = 20,
    KEY_LEVEL_IN_SET_STATE_ = 21,  // + level number
    KEY_ARCHIVING_Result_SHOW_AD_TIME = 22,
    KEY_LEVEL_SET_UNLOCK_TIME = 23,
    KEY_Show_Level_List = 24,
    KEY_LEVEL_SET_LAST_COME_IN_INFO = 25,
    KEY_LEVEL_SET_FREE_ENTER_ = 26,  // + level number: "1" or "0"
    key_show_shield_ad = 27,         // engine text entry: "yyyy-MM-dd"
    key_show_shield_ad_count = 28,   // engine integer entry
    KEY_SHEILD_BALL_TEST_THREE = 29,
    KEY_SHOW_CLIMB_TOWER = 30,
    KEY_CURRENT_USER_BALL = 31,
    KEY_SHOW_CLIMB_TOWER_TIME = 32,
    Key_Continuity_Pass_Level_ = 33,    // enciphered; + (level index + 1): "last,streak,best"
    KEY_SINGLE_LEADERBOARD_DATA_ = 34,  // + level number
    KEY_CLIMBING_TOWER_CURRENT_LEVEL = 35,
    KEY_CLIMBING_TOWER_CURRENT_STATE = 36,
    KEY_ARCHIVING_FREE_BALL = 37,
    KEY_LATEST_ACTIVE_DATE = 38,        // enciphered: "yyyy-MM-dd"
    KEY_SHOW_DUN_AD = 39,               // enciphered: "1" or "0"
    KEY_START_WELFARE_DUN_DATE = 40,    // engine text entry: "yyyy-MM-dd"
    KEY_START_WELFARE_DUN_COUNT = 41,   // engine integer entry
    KEY_START_WELFARE_PAGE_DATE = 42,   // engine text entry: "yyyy-MM-dd"
    KEY_START_WELFARE_PAGE_COUNT = 43,  // engine integer entry
    KEY_MAIN_VIEW_SHOW_RED = 44,
    KEY_SHOW_RESULT_WELFARE_NUM = 45,
    KEY_RESULT_WELFARE_DATE = 46,
    KEY_CLIMBING_TOWER_CURRENT_LEVEL_PROGRESS = 47,
    KEY_SHOW_LOCAL_ZINDLE = 48,
    KEY_INIT_HEALTH = 49,
    KEY_RESET_CLIMB_TOWER_DATA = 50,
    KEY_CLIMB_TOWER_LEVEL_REWARD_STATE = 51,  // + tower level index: default "3"
    KEY_COLLECTION_ACTIVITY_FLAG = 52,
    KEY_CLIMB_TOWER_MASK_CHANGE = 53,
    KEY_COLLECTION_START_TIME = 54,
    KEY_COLLECTION_END_TIME = 55,
    KEY_RECEIVE_HIGH_REWARD = 56,
    KEY_RECEIVE_MEDIUM_REWARD = 57,
    KEY_RECEIVE_LOW_REWARD = 58,
    KEY_COLLECTION_ACTIVITY_ON = 59,
    KEY_SHOW_MYSTIC_GIFT = 60,  // engine text entry: "yyyy-MM-dd"
    KEY_FIRST_OVER_PERCENT40 = 61,
    KEY_LEVEL_FRAG_STATE = 62,  // + level number: decimal bit mask, default "7"
    KEY_RESTORE_HEALTH_TIME = 63,
    KEY_CLIMB_TOWER_TOAST_ONCE = 64,  // + tower level index: "1" or "0"
    KEY_HIDE_CLIMB_TOWER_RED_POINT = 65,
    KEY_LAST_FREE_ROLE_FRAG_TIME = 66,
    KEY_GET_ROLE_FRAG_BY_FREE = 67,
    KEY_LAST_REFRESH_AD_ROLE_FRAG_TIME = 68,
    KEY_GET_ROLE_FRAG_BY_AD_COUNT = 69,
    KEY_SHOWED_USE_SUPER_HEART = 70,
    KEY_INIT_CLIMB_TOWER_RED_TIME = 71,
    KEY_SHOWED_RECOMMEND_LEVEL_UI = 72,
    KEY_CURRENT_RECOMMEND_LEVEL = 73,
    KEY_CURRENT_RECOMMEND_LEVEL_NUM = 74,
    KEY_GETED_RECOMMEND_LEVEL_GIFT = 75,
    KEY_RECOMMEND_LEVEL_REWARD_NUM = 76,
    KEY_PRIORITY_RECOMMENDED_LEVEL = 77,
    KEY_PRIORITY_RECOMMENDED_LEVEL_ID = 78,
    KEY_NEW_VERSION_INSTALL_TIME = 79,
    KEY_ARCHIVING_SHOW_BUY_TIME = 80,
    KEY_ARCHIVING_SHOW_AD_TIME = 81,
    KEY_ARCHIVE_RECURRECTION_VIDEO_INTERVAL = 82,
    KEY_NOT_RECEIVED_ROLE_FRAG_NUM = 83,
    KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY = 84,
    KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE = 85,
    KEY_REVIVE_PRIVILEGE_PURCHASE_TIME = 86,
    KEY_SHOW_CLIMB_TOWER_DAYS = 87,
    KEY_SHEILD_BALL_TEST_THREE_DIALOG = 88,
    KEY_SONGBALL_PROBABILITY = 93,
    KEY_INFINITE_REVIVE_START_TIME = 100,
    KEY_LAST_RECORD_TIME = 101,
    KEY_FIRST_SHOW_VEY_LAND_SALE_TIME = 107,
    KEY_ENTER_LEVEL_NUM_PER_DAY = 110,
    KEY_SHOW_SHOP_RED_POINT_PER_DAY = 111,
    KEY_REVIVE_PRIVILEGE_START_TIME = 112,
    KEY_LATEST_TIME_UNLOCK_LEVEL = 116,
    KEY_LAST_INTERSTITIAL_SHOW_TIME = 120,
    KEY_SHIELDBALL_PROBABILITY = 122,
    KEY_MUMMYBALL_PROBABILITY = 123,
    KEY_SOUNDBALL_PROBABILITY = 124,
    KEY_FLOATBALL_PROBABILITY = 125,
    KEY_CLOWNBALL_PROBABILITY = 126,
    KEY_BALL_TAG = 131,  // enciphered: JSON of ball skins paired with levels
    KEY_SHOPPING_GET_FREE_BALL_COUNT = 132,
    KEY_COLLECT_DATA_NUMBER = 133,
    KEY_COLLECT_DATA_Level_ = 134,  // enciphered; + level number: comma-separated "1"/"0" flags
    KEY_DIAMOND_CONSUME = 137,
    KEY_DIAMOND_BUY = 138,
  };
  static constexpr int kKeyCount = 109;

  // The preference key of a catalogue value: its name. Empty text for a number that names no value.
  static std::string_view KeyName(Key key);
  // The name followed by a decimal suffix, as the per-level and per-world entries are stored.
  static std::string KeyName(Key key, long long suffix);

  struct KeyRow {
    Key key;
    std::string_view name;
  };
  static const std::array<KeyRow, kKeyCount>& AllKeys();

  // Enciphers and stores. False, with nothing stored and the old value kept, when enciphering failed.
  static bool setConfig(std::string_view key, std::string_view values);
  static bool setConfig(Key key, std::string_view values) { return setConfig(KeyName(key), values); }
  // The same with an explicit key and vector instead of the installed ones.
  static bool setConfig(std::string_view key, std::string_view values, const CipherSettings& cipher);
  // The deciphered value; defaultValue when the key is absent or its value cannot be deciphered.
  static std::string getConfig(std::string_view key, std::string_view defaultValue);
  static std::string getConfig(Key key, std::string_view defaultValue) { return getConfig(KeyName(key), defaultValue); }

  static void SetConfigUnecode(std::string_view key, std::string_view values);
  static void SetConfigUnecode(Key key, std::string_view values) { SetConfigUnecode(KeyName(key), values); }
  static std::string GetConfigUnecode(std::string_view key, std::string_view defaultValue);
  static std::string GetConfigUnecode(Key key, std::string_view defaultValue) {
    return GetConfigUnecode(KeyName(key), defaultValue);
  }
};
