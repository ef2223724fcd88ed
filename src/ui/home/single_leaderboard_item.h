#pragma once
// SingleLeaderboardItem: one ranked row of a level's leaderboard (template
// "Prefab/UI/SingleLeaderboardItem"). Widgets by name: "FirstCorner", "GlobalNum", "CountryPic",
// "UserName", "CountryCode", "Crowns", "Diamonds", "Score" (per cent), "Continuity" (best streak of full
// passes), "Rank_bg" and the "..." marker "Dot_Dot". A value that reaches the newest world's maximum (its
// crowns and gems, 100 %, a streak of at least 1) is gold. Ranks above 50000 show "50000+", streaks above
// 999 show 999.

#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "net/leaderboard_data_manager.h"

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

class SingleLeaderboardItem : public engine::Component {
 public:
  using SingleLeaderboardItemData = LeaderboardRow;

  static const engine::Color kGold;
  static const engine::Color kBlack;
  static constexpr int kNewestLevel = 53;
  static constexpr std::int64_t kRankCap = 50000;
  static constexpr int kStreakCap = 999;

  SingleLeaderboardItemData m_Data;
  bool m_HasData = false;
  engine::Handle<engine::UISprite> m_FirstCorner, m_Rank_bg;
  engine::Handle<engine::UILabel> m_GlobalNum, m_UserName, m_CountryCode, m_Crowns, m_Diamonds, m_Score, m_Continuity,
      m_Dot_Dot;
  engine::Handle<engine::UITexture> m_CountryPic;

  void Bind();
  void SetItemData(const SingleLeaderboardItemData& data);
  void ChangeUserName(const std::string& country, const std::string& name, bool isMy);
  void ShowDotDot(bool isShow);
  void ChangeCrownsColor(bool isChange);
  void ChangeDiammodsColor(bool isChange);
  void ChangePassLevelColor(bool isChange);
  void ChangeContinuityLevelColor(bool isChange);

  static std::string RankText(std::int64_t rank);
  static std::string StreakText(int streak);
};
