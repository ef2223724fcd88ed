#include "ui/home/leaderboard_item.h"

#include <fmt/format.h>

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/home/leaderboard_flag.h"

namespace {
engine::Color Rgba(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
template <class T>
void Show(const engine::Handle<T>& widget, bool on) {
  if (T* w = widget.Get()) ViewTools::SetActive(w->GetGameObject(), on);
}
void Paint(const engine::Handle<engine::UILabel>& label, const engine::Color& color) {
  if (engine::UILabel* l = label.Get()) l->SetColor(color);
}
void Write(const engine::Handle<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}
}  // namespace

const engine::Color LeaderboardItem::kGold = Rgba(255, 222, 3, 255);
const engine::Color LeaderboardItem::kBlueGrey = Rgba(69, 96, 142, 255);

void LeaderboardItem::Bind() {
  const auto w = ViewTools::CollectAllGameObjects(GetGameObject());
  m_FirstCorner = ViewTools::FindComponent<engine::UISprite>(w, "FirstCorner");
  m_GlobalNum = ViewTools::FindComponent<engine::UILabel>(w, "GlobalNum");
  m_CountryPic = ViewTools::FindComponent<engine::UITexture>(w, "CountryPic");
  m_UserName = ViewTools::FindComponent<engine::UILabel>(w, "UserName");
  m_CountryCode = ViewTools::FindComponent<engine::UILabel>(w, "CountryCode");
  m_Crowns = ViewTools::FindComponent<engine::UILabel>(w, "Crowns");
  m_Diamonds = ViewTools::FindComponent<engine::UILabel>(w, "Diamonds");
  m_Score = ViewTools::FindComponent<engine::UILabel>(w, "Score");
  m_bg = ViewTools::FindComponent<engine::UISprite>(w, "bg");
  m_Rank_bg = ViewTools::FindComponent<engine::UISprite>(w, "Rank_bg");
  m_Dot_Dot = ViewTools::FindComponent<engine::UILabel>(w, "Dot_Dot");
  m_Xian = ViewTools::FindComponent<engine::UISprite>(w, "Xian");
  if (engine::GameObject* bg = ViewTools::FindObject(w, "bg")) ViewTools::subscribeButtonEvent(bg, [this] { OnClick(); });
}

std::string LeaderboardItem::RankText(std::int64_t rank) {
  if (rank <= 9999) return std::to_string(rank);
  if (rank <= 999999) return fmt::format("{0:.1f}K", static_cast<float>(rank) / 1000.0f);
  return fmt::format("{0:.2f}M", static_cast<float>(rank) / 1000000.0f);
}

void LeaderboardItem::SetItemData(const LeaderboardItemData& data) {
  m_Data = data;
  m_HasData = true;
  if (!m_FirstCorner) return;
  if (data.global_num == 1) {
    Show(m_Rank_bg, false);
    Show(m_GlobalNum, false);
    Show(m_FirstCorner, true);
    ChangeCrownsColor(true);
    ChangeDiammodsColor(true);
    ChangePassLevelColor(true);
  } else {
    Show(m_Rank_bg, true);
    Show(m_GlobalNum, true);
    Show(m_FirstCorner, false);
    Write(m_GlobalNum, RankText(data.global_num));
  }
  const engine::Color bg = data.m_IsMy ? Rgba(246, 167, 55, 255) : Rgba(152, 187, 221, 200);
  const engine::Color accent = data.m_IsMy ? Rgba(236, 71, 71, 255) : Rgba(72, 93, 181, 255);
  if (engine::UISprite* s = m_bg.Get()) s->SetColor(bg);
  if (engine::UISprite* s = m_Rank_bg.Get(); s && !(data.m_IsMy && data.global_num == 1)) s->SetColor(accent);
  if (engine::UISprite* s = m_Xian.Get()) s->SetColor(accent);
  if (!data.m_IsMy) {
    Write(m_UserName, data.name);
    Write(m_CountryCode, data.pic);
  }
  Write(m_Crowns, std::to_string(data.crowns_num));
  Write(m_Diamonds, std::to_string(data.diamonds_num));
  Write(m_Score, std::to_string(data.score_num));
  Show(m_Dot_Dot, data.m_IsMy && data.global_num > 3);
  ChangeUserName(data.pic, data.name, data.m_IsMy);
}

void LeaderboardItem::ChangeUserName(const std::string& country, const std::string& name, bool isMy) {
  LeaderboardFlag::ShowRowName(m_UserName.Get(), m_CountryCode.Get(), m_CountryPic.Get(), country, name, isMy);
}

void LeaderboardItem::ChangeCrownsColor(bool isChange) { Paint(m_Crowns, isChange ? kGold : kBlueGrey); }
void LeaderboardItem::ChangeDiammodsColor(bool isChange) { Paint(m_Diamonds, isChange ? kGold : kBlueGrey); }
void LeaderboardItem::ChangePassLevelColor(bool isChange) { Paint(m_Score, isChange ? kGold : kBlueGrey); }

void LeaderboardItem::OnClick() {
  if (m_HasData && m_Data.m_IsMy)
    Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::DialogChangeNameViewModule);
}
