#pragma once
// The rows of the two leaderboards. BoardRowItem holds what both share: the row record, the widgets by name
// (first-place corner "FirstCorner", rank "GlobalNum" on its background "Rank_bg", flag "CountryPic", name
// "UserName", country code "CountryCode", crowns "Crowns", gems "Diamonds", "Score", the "..." marker
// "Dot_Dot"), the rank display (the corner alone for first place, else the rank text on its background)
// and the name and flag. The player's own row shows the saved nickname and country code over the server's.
//
// LeaderboardItem: one ranked row of the global leaderboard (template "Prefab/UI/LeaderboardItem"), with
// the row background "bg" and the divider "Xian" as well; "Score" is the passed levels. The player's own
// row is coloured apart, carries the "..." marker below the top three, and opens the nickname dialog when
// clicked.

#include <string>

#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "online/leaderboard_service.h"

class ScreenWidgets;

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

class BoardRowItem : public engine::Component {
 public:
  LeaderboardRow m_Data;
  bool m_HasData = false;
  engine::Handle<engine::UISprite> m_FirstCorner, m_Rank_bg;
  engine::Handle<engine::UILabel> m_GlobalNum, m_UserName, m_CountryCode, m_Crowns, m_Diamonds, m_Score, m_Dot_Dot;
  engine::Handle<engine::UITexture> m_CountryPic;

  void ChangeUserName(const std::string& country, const std::string& name, bool isMy);

 protected:
  // Finds the shared widgets under the row; the row's own are looked up in the answer.
  ScreenWidgets BindShared();
  // Keeps the record and shows its rank as rankText, or the first-place corner. False, with nothing shown,
  // while the row's widgets are not bound.
  bool ShowRank(const LeaderboardRow& data, const std::string& rankText);

  template <class T>
  static void Show(const engine::Handle<T>& widget, bool on) {
    if (T* w = widget.Get()) SetShown(w->GetGameObject(), on);
  }
  static void Write(const engine::Handle<engine::UILabel>& label, const std::string& text);
  static void Paint(const engine::Handle<engine::UILabel>& label, const engine::Color& color);

 private:
  static void SetShown(engine::GameObject* object, bool on);
};

class LeaderboardItem : public BoardRowItem {
 public:
  using LeaderboardItemData = LeaderboardRow;

  static const engine::Color kGold;
  static const engine::Color kBlueGrey;

  engine::Handle<engine::UISprite> m_bg, m_Xian;

  // Finds the row's widgets and binds its click.
  void Bind();
  void SetItemData(const LeaderboardItemData& data);
  void ChangeCrownsColor(bool isChange);
  void ChangeDiammodsColor(bool isChange);
  void ChangePassLevelColor(bool isChange);
  void OnClick();

  // The rank as the row writes it: up to 9999 in full, then thousands with one decimal and "K", from a
  // million millions with two decimals and "M".
  static std::string RankText(std::int64_t rank);
};
