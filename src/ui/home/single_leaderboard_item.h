#pragma once
// SingleLeaderboardItem: one ranked row of a level's leaderboard (template
// "Prefab/UI/SingleLeaderboardItem"): the shared row widgets of BoardRowItem, "Score" as a per cent, and
// "Continuity" (best streak of full passes). A value that reaches the newest world's maximum (its
// crowns and gems, 100 %, a streak of at least 1) is gold. Ranks above 50000 show "50000+", streaks above
// 999 show 999.

#include <string>

#include "engine/math/types.h"
#include "ui/home/leaderboard_item.h"

class SingleLeaderboardItem : public BoardRowItem {
 public:
  using SingleLeaderboardItemData = LeaderboardRow;

  static const engine::Color kGold;
  static const engine::Color kBlack;
  static constexpr int kNewestLevel = 53;
  static constexpr std::int64_t kRankCap = 50000;
  static constexpr int kStreakCap = 999;

  engine::Handle<engine::UILabel> m_Continuity;

  void Bind();
  void SetItemData(const SingleLeaderboardItemData& data);
  void ShowDotDot(bool isShow);
  void ChangeCrownsColor(bool isChange);
  void ChangeDiammodsColor(bool isChange);
  void ChangePassLevelColor(bool isChange);
  void ChangeContinuityLevelColor(bool isChange);

  static std::string RankText(std::int64_t rank);
  static std::string StreakText(int streak);
};
