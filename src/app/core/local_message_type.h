#pragma once
// The event ids of the bus, 0 to 87. Every id keeps its value, including the few that nothing sends or
// hears any more. The comment beside an id names its payload; ids without a comment carry none.

#include <string_view>

enum class LocalMessageType : int {
  CC_REFRESH_LANGUAGE = 0,  // boxed LanguageType
  CC_REFRESH_LOGINKEY = 1,  // MoveInfo
  CC_REFRESH_GAMETYPE = 2,  // boxed GameType
  CC_REFRESH_LOADING_TXT = 3,  // text or none
  CC_REFRESH_COMEONWORLD = 4,  // boxed int, a level number
  CC_ON_GAMEPLAY_START = 5,
  CC_MAINVIEW_DISPLAYPROGRESS = 6,
  CC_MAINVIEW_UNPAUSEGAME = 7,
  CC_MAINVIEW_DISPLAY_UNPAUSECOUNTDOWN = 8,  // text, seconds left
  CC_VIEWMODULE_GAMEPAUSE = 9,  // boxed bool, paused
  CC_GAME_ESC = 10,
  CC_LIVE_PERRECHARGE = 11,
  CC_LIVE_PERVIDEO = 12,
  CC_LIVE_PURCHASE = 13,
  UNPAUSE_GAME = 14,
  CC_LOADING_AMMOUNT = 15,  // boxed float, loading fraction
  CC_TUORIAL_BUTTON_SHOW = 16,
  CC_REFRESH_MISUSE = 17,  // boxed bool, back key listened to
  CC_SHIELD_ADD = 18,
  CC_PROP_REFRESH = 19,  // boxed int, prop id
  CC_UNLOCK_LEVEL = 20,
  CC_REFRESH_LOADWORLDSBYLEVELNUMBER = 21,
  CC_REFRESH_SHOW_ACTIVITY_PAGE = 22,
  CC_REFRESH_HIDE_ACTIVITY_PAGE = 23,
  CC_REFRESHLOAD_MUSIC = 24,
  CC_REFRESHSHOWWORLDNODE_STATE = 25,  // WorldNodeScript::WorldNodeStateData
  CC_OPEN_REWARD_LEVEL_GUIDE = 26,
  CC_REFRESH_PROPSDATAMODULE = 27,
  CC_RESET_REVIVECOUNT = 28,
  CC_SET_REVIVEONCE = 29,
  CC_RESET_SHOWBUYREVIVECOUNT = 30,
  CC_SET_SHOWBUYREVIVEONCE = 31,
  CC_EXPEND_REVIVEPROP = 32,
  CC_SET_REVIVEPROP = 33,
  CC_SHOP_UI_CLOSE = 34,
  CC_COMEIN_LEVEL = 35,
  CC_LEVELLIST_FIRSTCLICK = 36,
  CC_LOGO_ONCLICK = 37,
  CC_LOGINVIEW_REFRESH_SELECTTYPE = 38,  // boxed LoginViewModule::SelectType
  CC_LOGINVIEW_REFRESH_SELECTKEY = 39,  // boxed int
  CC_REFRESHDOWNLOADVIEW_STATE = 40,  // boxed DownLoadViewModule::WindowState
  CC_AD_VIDEO_SUCCESS = 41,  // boxed int, reward type
  CC_AD_VIDEO_FAIL = 42,  // boxed int, reward type
  CC_REFRESH_LEVELLISTVIEWNUMBER = 43,  // boxed int
  CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL = 44,
  CC_REFRESH_TABNAME = 45,  // boxed LogoView::TabNames
  CC_REFRESH_OPENTABFORVIEWMODULE = 46,  // text, a screen's registry name
  CC_REFRESH_TABCLOSEWINDOWS = 47,
  CC_CHANGE_BALL = 48,  // boxed BallManager::BallType
  CC_RECORD_TEST_BALL = 49,  // boxed int
  CC_SHOP_LOCATE = 50,  // boxed int
  CC_RESULT_COUNT_DOWN = 51,
  CC_RESULT_WITHOUT_LIVES_CLOSE = 52,
  CC_RESULT_WELFARE = 53,
  CC_GAME_START_INIT = 54,
  CC_SHOW_NORMAL_DUN_AD = 55,
  CC_ON_OPEN_START_WELFARE = 56,
  CC_ON_RESULT_RESTART = 57,
  CC_COLLECT_DATA = 58,  // boxed int
  CC_RECEIVE_GIFT = 59,
  CC_ON_RESULT_CHARGE = 60,
  CC_ON_RESULT_REWARD = 61,
  CC_OPEN_SELECT_ROLE_PAGE = 62,  // RoleFragCollectDataModule::OpenRolePageData
  CC_CLOSE_RESULT_BY_PHYSICALRETURN = 63,
  CC_RESULT_MYSTIC_GIFT = 64,  // boxed eMysticGift
  CC_LAST_MAX_SCORE = 65,
  CC_REFRESH_RESULT_SCROLL_VIEW = 66,
  CC_LAST_MAX_ROLE_FRAG = 67,
  CC_ROLE_FRAG_TIME_OVER = 68,
  CC_LEVEL_ADD_FRAG_NUM_CURRENT = 69,  // boxed int
  CC_CLOSE_ARCHIVING_POP_UI = 70,
  CC_CLOSE_PURCHASE_SUPER_HEART_UI = 71,
  CC_PASS_LEVEL_FRAG_WALL = 72,
  CC_EXPERIENED_LEVEL_END = 73,
  CC_ENTER_SPECITAL_LEVEL = 74,
  CC_OPEN_LEVEL_REWARD_VIEW = 75,  // OpenLevelRewardMessage
  CC_CLOSE_LEVEL_REWARD_VIEW = 76,
  CC_OPEN_UNLOCK_VIEW = 77,  // boxed int, a level number
  CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE = 78,  // boxed int
  CC_ENTER_LEVEL = 79,
  CC_HEALTH_CHANGE = 80,
  CC_CLOSE_VIEW = 81,  // text, registry name of the closed screen
  CC_CHANGE_TIME_FORWARD = 82,
  CC_OPEN_RETAIN_VIEW = 83,  // boxed ClimbTowerRetainViewModule::eOpenType
  CC_HIDE_GIF = 84,
  CC_REFRESH_TIME = 85,
  CC_CHANGE_LEVEL_BUYOFF = 86,
  CC_REFRESH_PROP_BY_DIAMOND = 87,  // boxed int
};

inline constexpr int kLocalMessageTypeCount = 88;

// The id's name as written above ("CC_ENTER_LEVEL"); "" for a number outside the enumeration.
std::string_view LocalMessageTypeName(LocalMessageType type);
std::string_view LocalMessageTypeName(int eventId);
