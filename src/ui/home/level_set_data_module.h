#pragma once
// LevelSetDataModule ("LevelSetDataModule"): the level set, a themed group of six levels that open one
// after the other. Each level of the set keeps a set state of its own beside its lock state: it waits on a
// condition (a one-minute wait, or a per cent reached in the previous level of the set), may then be started
// for free once (Can_Enable) and ends Enable. Diamond purchases (goods 1..6 one level, 7 the whole set)
// unlock for good. Only the first waiting level of the set can leave its wait, so conditions are met strictly
// in set order, though several levels may advance in one refresh.
//
// Saved values (plain text): KEY_LEVEL_IN_SET_STATE_ + level (the set state, decimal), KEY_LATEST_TIME_UNLOCK_LEVEL
// (the level whose one-minute wait started last, "0" none), KEY_LEVEL_SET_UNLOCK_TIME (the start of that wait,
// local "yyyy-MM-dd HH:mm:ss") and KEY_LEVEL_SET_LAST_COME_IN_INFO ("HalloWeen_<index>", the set index of the
// level last entered from the open level-set screen). Stored values are read guarded and each fault is logged:
// a set state outside the enumeration reads as the entry's original state, a last-entered index that does not
// parse or lies outside the set as 0, and an unreadable wait start restarts the wait from now.
//
// Events: CC_REFRESH_PROP_BY_DIAMOND (a goods id, after the price is taken and before the buyer's success
// callback; the same event of a level's buy-out carries its level number and is not heard) and
// CC_REFRESH_COMEONWORLD (a level being entered; heard only while the level-set screen is open).

#include <map>
#include <string>
#include <vector>

#include "app/framework/data_names.h"
#include "app/framework/module.h"

class LevelSetDataModule : public DataModule {
 public:
  enum class ELevelSetName : int { HalloWeen = 0 };
  enum class ELevelInSetState : int {
    Can_Enable = 0,
    Enable = 1,
    Time_1min = 2,
    Pre_Level_Percent30 = 3,
    Pre_Level_Percent10 = 4,
    Pre_Level_Percent20 = 5,
  };
  enum class ELevelSetOpenType : int { First = 0, LastComeIn = 1, CanEnable = 2, Next = 3, Special = 4 };

  // One level of a set: its place (0-based), level, state before anything is stored, and goods id (its price is
  // the `count` of that Prop_tokensproduct row).
  struct LevelInSetMessage {
    LevelInSetMessage(int level, ELevelInSetState state, int index, int productID)
        : index(index), level(level), originalState(state), productID(productID) {}
    int index;
    int level;
    ELevelInSetState originalState;
    int productID;
  };

  // The goods id of the whole set.
  static constexpr int kUnlockAllGoodsId = 7;
  static constexpr int kWaitSeconds = 60;

  // The home screen opens the level-set tab by itself at its next opening.
  static inline bool AutoOpen = false;
  // Which item the level-set screen centres on when it opens next.
  static inline ELevelSetOpenType Type = ELevelSetOpenType::First;
  // The set index to centre on when Type is Special.
  static inline int SpecialLevelIndex = 0;

  // The one set and its six levels, in order.
  std::map<ELevelSetName, std::vector<LevelInSetMessage>> mLevelSets;

  LevelSetDataModule();

  std::string GetName() const override { return DataNames::LevelSetDataModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

  // The set (the entries of HalloWeen).
  const std::vector<LevelInSetMessage>& Set() const;
  // The entry of a level in a set, or null.
  const LevelInSetMessage* FindInSet(ELevelSetName set, int level) const;
  const LevelInSetMessage* FindByProduct(int productID) const;

  // The stored set state of a level (see above); 0 (Can_Enable) for a level outside the set with nothing stored.
  int GetState(int levelNum) const;
  ELevelInSetState GetSetState(int levelNum) const { return static_cast<ELevelInSetState>(GetState(levelNum)); }
  void SetState(int levelNum, int state);
  void SetState(int levelNum, ELevelInSetState state) { SetState(levelNum, static_cast<int>(state)); }
  static bool IsWaiting(int state) { return state >= static_cast<int>(ELevelInSetState::Time_1min); }

  // Advances every set state, in set order.
  void RefreshLevelStateInSet();

  static bool IsHalloweenLevel(int level);
  // Every level of the set has lock state UNLOCK (an empty set too).
  bool UnlockAll() const;
  int GetUnlockLevelNum() const;
  // The diamonds still needed for the whole set: the prices of the levels not UNLOCK.
  int UnlockAllNeedNum() const;
  // The price of one goods id (its token-product row's count; 0 without a row).
  static int PriceOf(int productID);

  // The first entry that waits, is not UNLOCK, has progress below 100, or is Can_Enable; null when none.
  const LevelInSetMessage* LatestLevelMessageInCondition() const;
  const LevelInSetMessage* LatestUnlock() const;
  const LevelInSetMessage* LatestUnfinished() const;
  const LevelInSetMessage* FirstCanEnable() const;

  int LastComeInIndex() const;
  void LastComeInIndex(int value);

 private:
  // The lock state is UNLOCK, asked of the registered unlock module (or one over the same store).
  static bool IsUnlocked(int level);
  void RefreshOneMinute(const LevelInSetMessage& entry);
  void Buy(int goodsId);
};
