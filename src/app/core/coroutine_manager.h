#pragma once
// Hosts for the time-sliced routines of screens and data modules, which are no scene components and so
// cannot host routines themselves.
//
// CoroutineManager runs routines in numbered slots (CoroutineManagerType). Each slot that is in use has
// one host component on the scene object "CoroutineManager", which is made on first use and kept across
// scene loads. A slot may run several routines at once: starting one never stops the slot's earlier ones;
// a caller that wants one routine per slot destroys the slot first. Destroying a slot stops all its
// routines at once and removes its host; the next start makes a fresh host.
//
// A routine may destroy its own slot, or every slot, from inside one of its steps: the step finishes
// normally and the routine is then ended without being resumed (engine/routines/routine.h).

#include <initializer_list>
#include <map>
#include <span>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

enum class CoroutineManagerType : int {
  ZINDLE_VIEWMODULE_CLOSE_TIME = 0,
  REFRESH_PASTLEVELVIEWMODULE = 1,
  WAIT_ENABLE_LOGINVIEW_COLLIDER = 2,
  WAIT_ENABLE_MAINVIEW_HOMEBUTTONCOLLIDER = 3,
  WAIT_FOR_A_SECOND = 4,
  WAIT_FOR_SHOPPING_ADS = 5,
  WAIT_FOR_SHOPPING_RED_POINT = 6,
  WAIT_FOR_PROCESS_LOADING = 7,
  WAIT_FOR_ALL_PASS_LEVEL = 8,
  WAIT_FOR_UNLOCK = 9,
  REDEEM_CODE = 10,
  FEEDBACK = 11,
  ENTER_GAME_LOADING = 12,
  WAIT_FOR_UNLOCK_120 = 13,
  WAIT_FOR_MAINVIEW_ADD_BALL = 14,
  WAIT_FOR_MENU_COUNT_DOWN = 15,
  WAIT_FOR_MAINVIEW_CANCEL_TOAST = 16,
  WAIT_FOR_SCREEN_CAPTURE = 17,
  WAIT_FOR_Refresh_Ordler = 18,
  WAIT_FOR_LEADERBOARD_REFRESH = 19,
  WAIT_FOR_ARCHIVING_REFRESH = 20,
  WAIT_FOR_LEVEL_LIST_TOAST = 21,
  WAIT_FOR_CLOSE_START_WELFARE = 22,
  WAIT_FOR_CLOSE_PURCHASE_LABEL = 23,
  WAIT_FOR_CLOSE_RESULT_WELFARE = 24,
  WAIT_FOR_POP_RESULT_WELFARE = 25,
  WAIT_FOR_SHOW_START_WELFARE_CLOSE = 26,
  WAIT_FOR_MOVE_REDEEM_BANNER = 27,
  ARCHIVIING_CHANGE_HEART_NUM = 28,
  WAIT_FOR_REFRESH_ROLE_FRAG_PAGE_AD_BTN = 29,
  WAIT_FOR_CLOSE_TOAST = 30,
  WAIT_FOR_RECOMMEND_LEVEL_REWARD_SHAKE = 31,
  WAIT_FOR_REFRESH_GET_FREE_LEVEL_FRAG = 32,
  WAIT_FOR_REFRESH_AD_IN_TICKETS_UI = 33,
  WAIT_FOR_REFRESH_AD_IN_LEVEL_FRAG_UI = 34,
  WAIT_FOR_CLOSE_RECEIVE_LEVEL_FRAG_UI = 35,
  WAIT_FOR_CLOSE_TOP_VIEW = 36,
  WAIT_FOR_REFRESH_BTN_IN_RECEIVE_LEVEL_FRAG_UI = 37,
  WAIT_FOR_REFRESH_AD_IN_LOGIN_UI = 38,
  WAIT_FOR_IOS_AD_STATE = 39,
  WAIT_FOR_REFRESH_TIME = 40,
  WAIT_FOR_SHOW_START_WELFARE_CONTINUE_BTN = 41,
  WAIT_FOR_SHOW_GDPR = 42,
  WAIT_FOR_SHOW_ClimbingTower = 43,
  WAIT_FOR_CLOSE_REWARDVIDEO = 44,
};

inline constexpr int kCoroutineManagerTypeCount = 45;

// The host of one slot's routines.
class CoroutineScript : public engine::Component {
 public:
  CoroutineManagerType m_type = CoroutineManagerType::ZINDLE_VIEWMODULE_CLOSE_TIME;

  // Stops every routine of this host, then destroys the host component (its object stays).
  void DestroyCoroutine();
};

class CoroutineManager {
 public:
  // Starts the routine in the slot. The routine's first step runs before this returns.
  static engine::RoutineHandle CreateCoroutine(CoroutineManagerType slot, engine::Routine routine);
  // Stops every routine of the slot and removes its host; a slot without host is ignored.
  static void DestroyCoroutine(CoroutineManagerType slot);
  static void DestroyCoroutine(std::span<const CoroutineManagerType> slots);
  static void DestroyCoroutine(std::initializer_list<CoroutineManagerType> slots) {
    DestroyCoroutine(std::span<const CoroutineManagerType>(slots.begin(), slots.size()));
  }
  static void DestroyAllCoroutine();

  // The slot's host, or null when the slot has none (tests and diagnostics).
  static CoroutineScript* HostOf(CoroutineManagerType slot);
  // The object "CoroutineManager" that carries the hosts, or null before first use.
  static engine::GameObject* Target() { return m_target.Get(); }

 private:
  static inline engine::Handle<engine::GameObject> m_target;
  static inline std::map<int, engine::Handle<CoroutineScript>> m_dic;
};
