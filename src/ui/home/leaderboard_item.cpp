/*
 * Fills one leaderboard row from its record and reacts to a click on it. Bind has to run before
 * SetItemData, since filling stops at ShowRank while the widgets are not found. SetItemData then
 * colours the row by owner and writes the figures, leaving the name, code and flag to
 * LeaderboardFlag. The gold or blue-grey of the figures is set here for first place; for rows
 * ranked above the player's own, the board decides it afterwards through the Change...Color
 * methods.
 */
#include "ui/home/leaderboard_item.h"

#include <fmt/format.h>

#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/home/leaderboard_flag.h"

namespace {
// Takes channels as 0..255 and scales them to the engine's 0..1, so an alpha of 200 becomes about
// 0.78.
engine::Color Rgba(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
}  // namespace

ScreenWidgets BoardRowItem::BindShared() {
  auto w = ScreenWidgets::Of(GetGameObject());
  m_FirstCorner = w.Find<engine::UISprite>("FirstCorner");
  m_GlobalNum = w.Find<engine::UILabel>("GlobalNum");
  m_CountryPic = w.Find<engine::UITexture>("CountryPic");
  m_UserName = w.Find<engine::UILabel>("UserName");
  m_CountryCode = w.Find<engine::UILabel>("CountryCode");
  m_Crowns = w.Find<engine::UILabel>("Crowns");
  m_Diamonds = w.Find<engine::UILabel>("Diamonds");
  m_Score = w.Find<engine::UILabel>("Score");
  m_Rank_bg = w.Find<engine::UISprite>("Rank_bg");
  m_Dot_Dot = w.Find<engine::UILabel>("Dot_Dot");
  return w;
}

// The record is kept before the widget check, so m_Data and m_HasData are set even when the answer
// is false. The first-place corner stands for the whole set of widgets: without it the row counts
// as unbound.
bool BoardRowItem::ShowRank(const LeaderboardRow& data, const std::string& rankText) {
  m_Data = data;
  m_HasData = true;
  if (!m_FirstCorner) return false;
  const bool first = data.global_num == 1;
  Show(m_Rank_bg, !first);
  Show(m_GlobalNum, !first);
  Show(m_FirstCorner, first);
  if (!first) Write(m_GlobalNum, rankText);
  return true;
}

void BoardRowItem::ChangeUserName(const std::string& country, const std::string& name, bool isMy) {
  LeaderboardFlag::ShowRowName(m_UserName.Get(), m_CountryCode.Get(), m_CountryPic.Get(), country, name, isMy);
}

void BoardRowItem::SetShown(engine::GameObject* object, bool on) { ViewTools::SetActive(object, on); }

void BoardRowItem::Write(const engine::Handle<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

void BoardRowItem::Paint(const engine::Handle<engine::UILabel>& label, const engine::Color& color) {
  if (engine::UILabel* l = label.Get()) l->SetColor(color);
}

const engine::Color LeaderboardItem::kGold = Rgba(255, 222, 3, 255);
const engine::Color LeaderboardItem::kBlueGrey = Rgba(69, 96, 142, 255);

void LeaderboardItem::Bind() {
  const ScreenWidgets w = BindShared();
  m_bg = w.Find<engine::UISprite>("bg");
  m_Xian = w.Find<engine::UISprite>("Xian");
  if (engine::GameObject* bg = w.Find("bg")) ViewTools::subscribeButtonEvent(bg, [this] { OnClick(); });
}

// The bounds are inclusive: 9999 stays "9999", 12345 becomes "12.3K" and 1234567 becomes "1.23M".
std::string LeaderboardItem::RankText(std::int64_t rank) {
  if (rank <= 9999) return std::to_string(rank);
  if (rank <= 999999) return fmt::format("{0:.1f}K", static_cast<float>(rank) / 1000.0f);
  return fmt::format("{0:.2f}M", static_cast<float>(rank) / 1000000.0f);
}

void LeaderboardItem::SetItemData(const LeaderboardItemData& data) {
  if (!ShowRank(data, RankText(data.global_num))) return;
  // First place gets gold figures whatever the other rows hold; the board's later comparison
  // passes over rank 1 and so leaves them gold.
  if (data.global_num == 1) {
    ChangeCrownsColor(true);
    ChangeDiammodsColor(true);
    ChangePassLevelColor(true);
  }
  const engine::Color bg = data.m_IsMy ? Rgba(246, 167, 55, 255) : Rgba(152, 187, 221, 200);
  const engine::Color accent = data.m_IsMy ? Rgba(236, 71, 71, 255) : Rgba(72, 93, 181, 255);
  if (engine::UISprite* s = m_bg.Get()) s->SetColor(bg);
  // The own row in first place keeps its rank background uncoloured, as ShowRank has just hidden
  // that background behind the corner.
  if (engine::UISprite* s = m_Rank_bg.Get(); s && !(data.m_IsMy && data.global_num == 1)) s->SetColor(accent);
  if (engine::UISprite* s = m_Xian.Get()) s->SetColor(accent);
  if (!data.m_IsMy) {
    Write(m_UserName, data.name);
    Write(m_CountryCode, data.pic);
  }
  Write(m_Crowns, std::to_string(data.crowns_num));
  Write(m_Diamonds, std::to_string(data.diamonds_num));
  Write(m_Score, std::to_string(data.score_num));
  // The marker depends on the rank as well as the owner: the own row at rank 3 has none, at rank 4
  // it has one.
  Show(m_Dot_Dot, data.m_IsMy && data.global_num > 3);
  ChangeUserName(data.pic, data.name, data.m_IsMy);
}

void LeaderboardItem::ChangeCrownsColor(bool isChange) { Paint(m_Crowns, isChange ? kGold : kBlueGrey); }
void LeaderboardItem::ChangeDiammodsColor(bool isChange) { Paint(m_Diamonds, isChange ? kGold : kBlueGrey); }
void LeaderboardItem::ChangePassLevelColor(bool isChange) { Paint(m_Score, isChange ? kGold : kBlueGrey); }

// The click is bound on each row, so ownership is checked here; before a record has arrived the
// click does nothing.
void LeaderboardItem::OnClick() {
  if (m_HasData && m_Data.m_IsMy)
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::DialogChangeNameViewModule);
}
