#pragma once
// LeaderboardItem: one ranked row of the global leaderboard (template "Prefab/UI/LeaderboardItem"). Widgets
// by name: first-place corner "FirstCorner", rank "GlobalNum", flag "CountryPic", name "UserName", country
// code "CountryCode", crowns "Crowns", gems "Diamonds", passed levels "Score", backgrounds "bg" and
// "Rank_bg", the "..." marker "Dot_Dot" and the divider "Xian". The player's own row is coloured apart,
// carries the "..." marker below the top three, shows the saved nickname and country code over the
// server's, and opens the nickname dialog when clicked.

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

class LeaderboardItem : public engine::Component {
 public:
  using LeaderboardItemData = LeaderboardRow;

  static const engine::Color kGold;
  static const engine::Color kBlueGrey;

  LeaderboardItemData m_Data;
  bool m_HasData = false;
  engine::Handle<engine::UISprite> m_FirstCorner, m_bg, m_Rank_bg, m_Xian;
  engine::Handle<engine::UILabel> m_GlobalNum, m_UserName, m_CountryCode, m_Crowns, m_Diamonds, m_Score, m_Dot_Dot;
  engine::Handle<engine::UITexture> m_CountryPic;

  // Finds the row's widgets and binds its click.
  void Bind();
  void SetItemData(const LeaderboardItemData& data);
  void ChangeUserName(const std::string& country, const std::string& name, bool isMy);
  void ChangeCrownsColor(bool isChange);
  void ChangeDiammodsColor(bool isChange);
  void ChangePassLevelColor(bool isChange);
  void OnClick();

  // The rank as the row writes it: up to 9999 in full, then thousands with one decimal and "K", from a
  // million millions with two decimals and "M".
  static std::string RankText(std::int64_t rank);
};
