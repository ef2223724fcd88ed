#pragma once
// The collection event ("PresentGiftDataModule"): fragments gathered in level 35 buy three tiers of gifts
// (3, 8 and 15 fragments), each taken once, within 7 days of the event's start. The event is off in this
// build: IsInActivity and CanActive answer false, so no fragment is placed or counted and no screen of the
// event is reached. Tests switch it on with m_SwitchedOn to check the screens.
//
// While on, the fragment count is the number of taken flags in level 35's stored collectible list.
// Each launch compares the collectible table's activity number with the one the keys were last reset for;
// a new number, or none, starts the event's keys again.

#include <string>

#include "app/core/date_time_tool.h"
#include "app/framework/data_names.h"
#include "app/framework/module.h"

class PresentGiftDataModule : public DataModule {
 public:
  static constexpr int kLevel = 35;
  static constexpr int kLowFragments = 3;
  static constexpr int kMediumFragments = 8;
  static constexpr int kHighFragments = 15;
  static constexpr int kEventDays = 7;
  // Off in this build; only tests switch the event on.
  static inline bool m_SwitchedOn = false;

  DateTime mDeadLine;
  int mAddNum = 0;

  PresentGiftDataModule();

  std::string GetName() const override { return DataNames::PresentGiftDataModule; }
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;

  static bool IsInActivity() { return m_SwitchedOn; }
  static bool CanActive() { return m_SwitchedOn; }
  static int GetFragNum();
  // Starts the event: on, from now for 7 days.
  static void Active();
  static bool HaveLowGift();
  static bool HaveMediumGift();
  static bool HaveHighGift();
  bool CanShowEntry() const;
  bool IsPassDeadline() const;
  // The launch's reset of the event keys by the collectible table's activity number.
  static void ResetForActivity(const std::string& number);
};
