#pragma once
// Kept unregistered on purpose: no player reaches it (the home screen's leaderboard tab shows a notice
// instead); the screen stays whole, with its tests, for the day the leaderboards open.
// The global leaderboard ("LeaderboardViewModule", not registered at start-up): the player's totals
// (crowns, gems, passed levels) and the ranked rows the leaderboard service hands over (addItem), one
// LeaderboardItem each, from y 340 down in steps of 140 (180 before the player's own row unless it ranks
// first). Rows that rank at or above the player mark in gold each total greater than the player's, in
// blue-grey the others. Template "Prefab/UI/LeaderboardUI"; a refresh button throttled to one refresh in
// 10 seconds, a help text, and a share of the screen with a JSON digest of three rows through the Android
// bridge ("clickShareBtn"), which is called only when the capture was written and there is an own row.

#include <optional>
#include <string>
#include <vector>

#include "app/core/date_time_tool.h"
#include "app/framework/module.h"
#include "engine/scene/handle.h"
#include "online/leaderboard_service.h"
#include "ui/home/leaderboard_item.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class LeaderboardViewModule : public ViewModule, public LeaderboardBoard {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/LeaderboardUI";
  static constexpr const char* kItemTemplatePath = "Prefab/UI/LeaderboardItem";
  static constexpr float kFirstY = 340.0f;
  static constexpr float kStep = 140.0f;
  static constexpr float kOwnStep = 180.0f;
  static constexpr double kRefreshSeconds = 10.0;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  // LeaderboardBoard: the service's calls.
  void addItem(const std::vector<LeaderboardRow>& rows) override;
  bool HasMyRow() const override { return m_MyItem.Get() != nullptr; }
  void ChangeUserName(const std::string& pic, const std::string& name, bool isMy) override;
  void LeaveForHome() override;

  void RefreshMyData();
  void OnClickRefresh();
  void OnClickQuestion();
  void OnClickShare();
  // The share digest of the rows: {"myId", "data": [three rows as texts]}; empty text (logged) when it
  // cannot be built.
  std::string ShareJson() const;
  // The three rows the digest lists.
  std::vector<int> SharePicks() const;

  std::vector<engine::Handle<LeaderboardItem>> m_AllItem;
  engine::Handle<LeaderboardItem> m_MyItem;
  int m_MyItemIndex = 0;
  // When the refresh button last started a refresh; kept across openings (none: never).
  static inline std::optional<DateTime> m_Time;
  bool m_IsTallScreen = false;
  const LeaderboardService* m_LeaderboardService = nullptr;

  engine::Handle<engine::GameObject> m_gameobject, scrollView, shareButton, refreshButton, questionButton;
  engine::Handle<engine::UILabel> myTitle, myCrowns, myDiamonds, myScore, globalTitle;

 private:
  void Clear();
  void DestroyRows();
};
