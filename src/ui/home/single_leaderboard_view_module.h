#pragma once
// Kept unregistered on purpose: no player reaches it (the home screen's leaderboard tab shows a notice
// instead); the screen stays whole, with its tests, for the day the leaderboards open.
// A level's leaderboard ("SingleLeaderboardViewModule", not registered at start-up). At opening it takes
// the world in view on the home screen; a level without a board closes it (and the busy spinner) at once.
// Otherwise it shows the player's own record of the level in the own block "MyItem", asks the leaderboard
// service to post the score and fetch the board, and shows the rows the service hands over: from y -270
// down in steps of 140, the sixth row and all after it 40 lower behind its "..." marker. The first time the
// own row holds full marks with a streak, a one-time notice (text 231) shows, once per device.
// Template "Prefab/UI/SingleLeaderboardUI".

#include <string>
#include <vector>

#include "app/framework/module.h"
#include "engine/scene/handle.h"
#include "online/leaderboard_service.h"
#include "ui/home/single_leaderboard_item.h"

namespace engine {
class UILabel;
class UITexture;
}  // namespace engine

class SingleLeaderboardViewModule : public ViewModule, public LeaderboardBoard {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/SingleLeaderboardUI";
  static constexpr const char* kItemTemplatePath = "Prefab/UI/SingleLeaderboardItem";
  static constexpr float kStartY = -130.0f;
  static constexpr float kStep = -140.0f;
  static constexpr float kMarkedStep = -180.0f;
  static constexpr std::size_t kMarkedRow = 5;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange();

  void addItem(const std::vector<LeaderboardRow>& rows) override;
  bool HasMyRow() const override { return m_MyItem.Get() != nullptr; }
  void ChangeUserName(const std::string& pic, const std::string& name, bool isMy) override;
  void SetMyRanking(const std::string& ranking) override;
  void ChangeMyData(const std::string& countryCode, const std::string& name) override;

  void RefreshMyData();
  void OnClickMyItem();
  void OnClickQuestion();
  void OnClickClose();

  int m_ComeInGameLevel = 1;
  std::vector<engine::Handle<SingleLeaderboardItem>> m_AllItem;
  engine::Handle<SingleLeaderboardItem> m_MyItem;
  int m_MyItemIndex = 0;
  const LeaderboardService* m_LeaderboardService = nullptr;

  engine::Handle<engine::GameObject> m_gameobject, closeObject, myItem, questionButton, scrollView;
  engine::Handle<engine::UILabel> title, subtitle, ranking, name, countryCode, crowns, diamonds, score, continuity;
  engine::Handle<engine::UITexture> myPic;

 private:
  void DestroyRows();
};
