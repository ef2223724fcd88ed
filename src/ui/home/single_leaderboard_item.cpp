/*
 * Fills one board row from a LeaderboardRow: the shared ShowRank runs first, then values that
 * reach their marks are painted gold, then the texts are written, with the name and picture code
 * handed on last. Each colour method paints one label gold or black, but SetItemData asks only for
 * gold, so a value below its mark keeps the colour its label already has.
 */
#include "ui/home/single_leaderboard_item.h"

#include <algorithm>

#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_tools.h"
#include "data/local_model_manager.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/home/leaderboard_flag.h"

const engine::Color SingleLeaderboardItem::kGold{255 / 255.0f, 222 / 255.0f, 3 / 255.0f, 1};
const engine::Color SingleLeaderboardItem::kBlack{0, 0, 0, 1};

void SingleLeaderboardItem::Bind() {
  const ScreenWidgets w = BindShared();
  m_Continuity = w.Find<engine::UILabel>("Continuity");
}

std::string SingleLeaderboardItem::RankText(std::int64_t rank) {
  // The cap itself shows plainly: 50000 gives "50000", and 50001 is the first rank to give
  // "50000+".
  return rank > kRankCap ? std::to_string(kRankCap) + "+" : std::to_string(rank);
}

std::string SingleLeaderboardItem::StreakText(int streak) { return std::to_string(std::min(streak, kStreakCap)); }

void SingleLeaderboardItem::SetItemData(const SingleLeaderboardItemData& data) {
  // When ShowRank answers false, none of the values below is painted or written.
  if (!ShowRank(data, RankText(data.global_num))) return;
  // The marks compare with the newest world's maximum, whatever level the board shows.
  const auto* newest = Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(kNewestLevel);
  if (data.continuity_num >= 1) ChangeContinuityLevelColor(true);
  // Without a table row for kNewestLevel, crowns and gems get no gold, while the streak and the
  // per cent still can, as their marks are fixed numbers.
  if (newest && data.crowns_num >= newest->crowns) ChangeCrownsColor(true);
  if (newest && data.diamonds_num >= newest->diamonds) ChangeDiammodsColor(true);
  if (data.score_num >= 100) ChangePassLevelColor(true);
  Write(m_UserName, data.name);
  Write(m_CountryCode, data.pic);
  Write(m_Crowns, std::to_string(data.crowns_num));
  Write(m_Diamonds, std::to_string(data.diamonds_num));
  Write(m_Score, std::to_string(data.score_num) + "%");
  Write(m_Continuity, StreakText(data.continuity_num));
  ChangeUserName(data.pic, data.name, data.m_IsMy);
}

void SingleLeaderboardItem::ShowDotDot(bool isShow) { Show(m_Dot_Dot, isShow); }

void SingleLeaderboardItem::ChangeCrownsColor(bool isChange) { Paint(m_Crowns, isChange ? kGold : kBlack); }
void SingleLeaderboardItem::ChangeDiammodsColor(bool isChange) { Paint(m_Diamonds, isChange ? kGold : kBlack); }
void SingleLeaderboardItem::ChangePassLevelColor(bool isChange) { Paint(m_Score, isChange ? kGold : kBlack); }
void SingleLeaderboardItem::ChangeContinuityLevelColor(bool isChange) { Paint(m_Continuity, isChange ? kGold : kBlack); }
