#include "ui/home/single_leaderboard_item.h"

#include <algorithm>

#include "app/core/singleton.h"
#include "app/framework/view_tools.h"
#include "data/local_model_manager.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/home/leaderboard_flag.h"

namespace {
template <class T>
void Show(const engine::Handle<T>& widget, bool on) {
  if (T* w = widget.Get()) ViewTools::SetActive(w->GetGameObject(), on);
}
void Write(const engine::Handle<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}
}  // namespace

const engine::Color SingleLeaderboardItem::kGold{255 / 255.0f, 222 / 255.0f, 3 / 255.0f, 1};
const engine::Color SingleLeaderboardItem::kBlack{0, 0, 0, 1};

void SingleLeaderboardItem::Bind() {
  const auto w = ViewTools::CollectAllGameObjects(GetGameObject());
  m_FirstCorner = ViewTools::FindComponent<engine::UISprite>(w, "FirstCorner");
  m_GlobalNum = ViewTools::FindComponent<engine::UILabel>(w, "GlobalNum");
  m_CountryPic = ViewTools::FindComponent<engine::UITexture>(w, "CountryPic");
  m_UserName = ViewTools::FindComponent<engine::UILabel>(w, "UserName");
  m_CountryCode = ViewTools::FindComponent<engine::UILabel>(w, "CountryCode");
  m_Crowns = ViewTools::FindComponent<engine::UILabel>(w, "Crowns");
  m_Diamonds = ViewTools::FindComponent<engine::UILabel>(w, "Diamonds");
  m_Score = ViewTools::FindComponent<engine::UILabel>(w, "Score");
  m_Continuity = ViewTools::FindComponent<engine::UILabel>(w, "Continuity");
  m_Rank_bg = ViewTools::FindComponent<engine::UISprite>(w, "Rank_bg");
  m_Dot_Dot = ViewTools::FindComponent<engine::UILabel>(w, "Dot_Dot");
}

std::string SingleLeaderboardItem::RankText(std::int64_t rank) {
  return rank > kRankCap ? std::to_string(kRankCap) + "+" : std::to_string(rank);
}

std::string SingleLeaderboardItem::StreakText(int streak) { return std::to_string(std::min(streak, kStreakCap)); }

void SingleLeaderboardItem::SetItemData(const SingleLeaderboardItemData& data) {
  m_Data = data;
  m_HasData = true;
  if (!m_FirstCorner) return;
  if (data.global_num == 1) {
    Show(m_Rank_bg, false);
    Show(m_GlobalNum, false);
    Show(m_FirstCorner, true);
  } else {
    Show(m_Rank_bg, true);
    Show(m_GlobalNum, true);
    Show(m_FirstCorner, false);
    Write(m_GlobalNum, RankText(data.global_num));
  }
  // The marks compare with the newest world's maximum, whatever level the board shows.
  const auto* newest = Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(kNewestLevel);
  if (data.continuity_num >= 1) ChangeContinuityLevelColor(true);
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

void SingleLeaderboardItem::ChangeUserName(const std::string& country, const std::string& name, bool isMy) {
  LeaderboardFlag::ShowRowName(m_UserName.Get(), m_CountryCode.Get(), m_CountryPic.Get(), country, name, isMy);
}

void SingleLeaderboardItem::ShowDotDot(bool isShow) { Show(m_Dot_Dot, isShow); }

void SingleLeaderboardItem::ChangeCrownsColor(bool isChange) {
  if (auto* l = m_Crowns.Get()) l->SetColor(isChange ? kGold : kBlack);
}
void SingleLeaderboardItem::ChangeDiammodsColor(bool isChange) {
  if (auto* l = m_Diamonds.Get()) l->SetColor(isChange ? kGold : kBlack);
}
void SingleLeaderboardItem::ChangePassLevelColor(bool isChange) {
  if (auto* l = m_Score.Get()) l->SetColor(isChange ? kGold : kBlack);
}
void SingleLeaderboardItem::ChangeContinuityLevelColor(bool isChange) {
  if (auto* l = m_Continuity.Get()) l->SetColor(isChange ? kGold : kBlack);
}
