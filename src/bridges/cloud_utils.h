/*
 * Turns three lists of rows into the constants and getters of CloudUtils at compile time. No state
 * is kept and no call depends on an earlier one: a fixed getter builds its string from a literal,
 * and a keyed lookup hands back the default it was given. The first column of a row becomes a
 * member name, so renaming it changes what callers must write. The list macros stay defined after
 * the class, so code that includes this header can expand them with a row macro of its own, for
 * instance to read the lookup defaults, which CloudUtils itself drops.
 */
#pragma once
// Remote settings. The game ships without a settings server: every value below is the one the game runs
// with, and the keyed lookups answer the default their caller passes. The section constants, the key names
// and the fixed getters are each one table below (an X-macro list), so a name is written once.

#include <string>
#include <string_view>

// The cloud sections: (field, value).
#define TR_CLOUD_SECTIONS(S)                                       \
  S(CLOUD_FUNCTION_TYPE, 3)                                        \
  S(CLOUD_FUNCTION_TYPE_ANDROID_AD, 4)                             \
  S(CLOUD_FUNCTION_TYPE_IOS, 5)                                    \
  S(CLOUD_LEVEL_GAME, "game_cloud_level")                          \
  S(CLOUD_SELECTION_AD, "ad_cloud_setting")                        \
  S(CLOUD_SELECTION_AD_IMAGE, "ad_image_cloud_setting")            \
  S(CLOUD_SELECTION_GAME, "game_cloud_setting")                    \
  S(CLOUD_SELECTION_GAME_CN, "game_cloud_setting_cn")              \
  S(CLOUD_MUSIC_VIDEO_RECOMMEND, "section_music_video_recommend")  \
  S(CLOUD_LEVEL_RECOMMEND, "cloud_level_recommend")

// The key names: (field, key text, the default its readers pass to GameCloudValue, or nullptr when the
// key is not looked up).
#define TR_CLOUD_KEYS(K)                                                                       \
  K(KEY_AD_SHOW_TIME_135, "key_ad_show_time_135", nullptr)                                     \
  K(KEY_COUNT_DOWN_A_STYLE, "key_count_down_a_style", nullptr)                                 \
  K(KEY_PAY_A_STYLE, "key_pay_a_style", nullptr)                                               \
  K(KEY_Result_Random, "key_result_random", nullptr)                                           \
  K(KEY_Result_App_Recommend, "key_result_app_recommend", nullptr)                             \
  K(KEY_Resul_Shield_Recommend, "key_result_shield_recommend", nullptr)                        \
  K(KEY_Menu_Show_Halloween, "key_menu_show_halloween", nullptr)                               \
  K(KEY_HIDEN_LEVEL_IDS, "key_hiden_level_ids", nullptr)                                       \
  K(KEY_UNLOCK_CLOCK_SHOW, "key_unlock_clock_show", nullptr)                                   \
  K(KEY_CLOSE_LEVEL_16_LOCK, "key_close_level_16_lock", nullptr)                               \
  K(KEY_CLOSE_RESUME_USER_DATA, "key_close_resume_user_data_2", nullptr)                       \
  K(KEY_CLOSE_INPUT_PAUSE_CLEAR, "key_close_input_pause_clear", nullptr)                       \
  K(KEY_ANDROID_BLACKLIST, "key_android_blacklist", nullptr)                                   \
  K(KEY_LEADERBOARD_OPEN, "key_leaderboard_open", nullptr)                                     \
  K(KEY_HIDE_ARCHIVING_LEVEL, "key_hide_archiving_level", nullptr)                             \
  K(KEY_AD_PREPARE, "key_ad_prepare", nullptr)                                                 \
  K(KEY_PAUSE_NEITUI_DOWNLOAD, "key_pause_neitui_download", nullptr)                           \
  K(KEY_ARCHIVING_COUNT, "key_archiving_count", "6")                                           \
  K(KEY_ARCHIVING_DIALOG_COUNT, "key_archiving_dialog_count", "5")                             \
  K(KEY_ARCHIVING_RESULT_COUNT, "key_archiving_result_count", "2")                             \
  K(KEY_CLOSE_RESULT_VIDEO_BEFORE, "key_close_result_video_before", "1")                       \
  K(KEY_RESULT_WELFARE_SWITCH, "key_result_welfare_switch", nullptr)                           \
  K(KEY_START_WELFARE_PAGE_NUM_DAY, "key_start_welfare_pagh_num_day", nullptr)                 \
  K(KEY_START_WELFARE_PAGE_NUM_LAUNCH, "key_start_welfare_page_num_launch", nullptr)           \
  K(KEY_START_WELFARE_DUN_NUM_DAY, "key_start_welfare_dun_num_day", nullptr)                   \
  K(KEY_START_WELFARE_DUN_NUM_LAUNCH, "key_start_welfare_dun_num_launch", nullptr)             \
  K(KEY_START_WELFARE_AVOID_NEW_USER, "key_start_welfare_avoid_new_user", nullptr)             \
  K(KEY_RESULT_WELFARE_SHOW_NUM, "key_result_welfare_show_num", "2")                           \
  K(KEY_VIDEO_HOT_MAX_NUM, "key_video_hot_max_num", nullptr)                                   \
  K(KEY_RESULT_SHIELD_AD_TIME, "key_result_shield_ad_time", "5")                               \
  K(KEY_ON_ARCHIVING_NUM_HEART, "key_on_archiving_num_heart", "0")                             \
  K(KEY_ARCHIVING_NUM_HEART, "key_archiving_num_heart", "1,1,2,1")                             \
  K(KEY_SHOW_NATIVE, "key_show_native", "0")                                                   \
  K(KEY_NATIVE_TAILS, "key_native_tails", "4")                                                 \
  K(KEY_NATIVE_SHOW_SORT, "key_native_show_sort", nullptr)                                     \
  K(KEY_ARCHIVING_REVIVE, "key_archiving_revive", nullptr)                                     \
  K(KEY_ARCHIVING_AD, "key_archiving_ad", nullptr)                                             \
  K(KEY_ARCHIVING_SHOP, "key_archiving_shop", nullptr)                                         \
  K(KEY_ARCHIVING_INTERSTITIAL_NUM, "key_archiving_intertitial_num", nullptr)                  \
  K(KEY_SWITCH_PARTNER_SDK, "switch_PARTNER_SDK", nullptr)                                     \
  K(KEY_SWITCH_FIRSTCALL, "switch_firstcall_SDK", nullptr)                                     \
  K(KEY_SHOW_IMAGE_AD_NUM, "key_show_image_ad_num", nullptr)                                   \
  K(KEY_IOS_AD_CHECK, "key_ios_ad_check", nullptr)                                             \
  K(KEY_INTERSTITIAL_TIME_INTERVAL, "key_interstitial_time_interval", nullptr)                 \
  K(KEY_LOTTERY_OPEN, "key_lottery_open", nullptr)

// The fixed getters that answer text: (getter, value).
#define TR_CLOUD_GETTERS(G)                                   \
  G(Get_Cloud_switch_firstcall_rewardVideo, "")               \
  G(Get_Cloud_Start_Welfare_Page_Num_Day, "3")                \
  G(Get_Cloud_Start_Welfare_Page_Num_Launch, "1")             \
  G(Get_Cloud_Start_Welfare_Dun_Num_Day, "1")                 \
  G(Get_Cloud_Start_Welfare_Dun_Num_Launch, "1")              \
  G(Get_Cloud_Start_Welfare_Avoid_New_User, "0")              \
  G(Get_Cloud_Result_Welfare_Switch, "1")                     \
  G(Get_Cloud_For_Result_Random, "30,10,50,10,80,20")         \
  G(Get_Cloud_For_Result_App_Recommend, "9,0")                \
  G(Get_Cloud_For_Result_Shield_Recommend, "1,2,5,6")         \
  G(Get_Cloud_For_Menu_Show_Halloween, "")                    \
  G(Get_Cloud_Hiden_LevelIds, "")                             \
  G(Get_Cloud_AD_Show_Time_Second, "30")                      \
  G(Get_Cloud_Unlock_Clock_Show, "1")                         \
  G(Get_Cloud_For_Video_Recommend, "")                        \
  G(Get_Cloud_CLOSE_LEVEL_16_LOCK, "1")                       \
  G(Get_Cloud_Close_Rusume_Progress, "1")                     \
  G(Get_Cloud_CLOSE_INPUT_PAUSE_CLEAR, "1")                   \
  G(Get_Cloud_Android_BlackList, "0")                         \
  G(Get_Cloud_LeaderboardOpen, "1")                           \
  G(Get_Cloud_Hide_Archiving_Level, "")                       \
  G(Get_Cloud_Lottery_Open, "1")                              \
  G(Get_Cloud_KEY_AD_PREPARE, "0")                            \
  G(Get_Cloud_KEY_PAUSE_NEITUI_DOWNLOAD, "1")

// Every member is static, so callers need no object. Editing a value in the getter table changes
// what that getter returns everywhere. Editing a default in the key table does not change a lookup
// by itself, because the lookup returns its caller's argument: with the KEY_ARCHIVING_COUNT row
// changed from "6" to "8", a caller that still passes "6" still gets "6". The two have to be
// changed together unless the caller takes its default from the table.
class CloudUtils {
 public:
// The type is auto because the rows mix numbers and text: 3 makes CLOUD_FUNCTION_TYPE an int,
// while "game_cloud_level" makes CLOUD_LEVEL_GAME a const char*. Each row macro has to be defined
// before the list that uses it is expanded, and it is undefined straight afterwards so that its
// name does not reach the files that include this header.
#define TR_CLOUD_SECTION_FIELD(field, value) static constexpr auto field = value;
  // A list is one logical line, so each row except the last needs its closing backslash. A //
  // comment inside a list would swallow all the rows after it, since lines are joined before
  // comments are removed. Commas inside quotes do not split a row, so "1,1,2,1" for
  // KEY_ARCHIVING_NUM_HEART stays one argument. The names from all three lists land in the same
  // class, so a name used twice, even in different lists, does not compile.
  TR_CLOUD_SECTIONS(TR_CLOUD_SECTION_FIELD)
#undef TR_CLOUD_SECTION_FIELD
#define TR_CLOUD_KEY_FIELD(field, key, lookupDefault) static constexpr const char* field = key;
  TR_CLOUD_KEYS(TR_CLOUD_KEY_FIELD)
#undef TR_CLOUD_KEY_FIELD
#define TR_CLOUD_GETTER(getter, value) \
  static std::string getter() { return value; }
  TR_CLOUD_GETTERS(TR_CLOUD_GETTER)
#undef TR_CLOUD_GETTER

  // The partner-SDK switch: off.
  static int Get_Cloud_switch_Partner_Sdk() { return 0; }
  // The result screen's level recommendation, a one-line JSON object (world 17, texts 172 and 173, and the
  // icon beside the packaged streaming assets). Nothing reads it.
  static std::string Get_Cloud_For_Result_Level_Recommend();

  // A remote value by key; no value is served, so the caller's default, whatever the key.
  static std::string GameCloudValue(std::string_view key, std::string defalutValue) { return defalutValue; }
  // Behaves exactly as GameCloudValue does. The key is not examined, so an unknown or empty one
  // raises no error: KEY_NATIVE_TAILS with "4" gives "4", and with "7" gives "7". The default is
  // taken by value, so the result does not depend on the caller's string living on. It must be
  // real text, because a std::string cannot be built from a null pointer; a key row with nullptr
  // in its third column therefore has no default to pass here.
  static std::string GameCloudValueCN(std::string_view key, std::string defalutValue) { return defalutValue; }
};
