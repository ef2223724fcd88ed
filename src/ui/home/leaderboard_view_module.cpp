/*
 * Runs the global leaderboard page: its header with the player's totals, the ranked rows and the
 * refresh, help and share buttons. OnCreate builds the page and collects the widgets, OnOpen
 * fetches the service and fills the header, and addItem later replaces the rows with the list it
 * is given. The rows, the own row and its index are shared state that addItem sets, sharing reads
 * and Clear empties. Sharing takes its figures from the row labels, so it sends what is on the
 * screen.
 */
#include "ui/home/leaderboard_view_module.h"

#include <nlohmann/json.hpp>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/widgets/screen_fit_tool.h"
#include "bridges/native_utils.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "ui/home/leaderboard_rows.h"
#include "ui/home/logo_view.h"
#include "ui/home/share_view_module.h"

namespace {
// An unset handle, or one whose label is gone, reads as an empty string.
std::string LabelText(const engine::Handle<engine::UILabel>& label) { return label ? label->Text() : std::string(); }
}  // namespace

std::string LeaderboardViewModule::GetName() const { return ViewsName::LeaderboardViewModule; }

void LeaderboardViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void LeaderboardViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE)) OnLanguageChange();
}

engine::GameObject* LeaderboardViewModule::OnCreate() {
  m_IsTallScreen = NativeUtils::IsTallScreen();
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplatePath, "LDBD: ERROR: no leaderboard template at {0}");
  // m_gameobject is set only once the template exists; RefreshMyData and OnLanguageChange test it
  // and do nothing without a page.
  if (!root) return nullptr;
  m_gameobject = root;
  const auto w = ScreenWidgets::Of(root);
  myTitle = w.Find<engine::UILabel>("Label_leaderboard_my");
  myCrowns = w.Find<engine::UILabel>("my_crown_num");
  myDiamonds = w.Find<engine::UILabel>("my_diamonds_num");
  myScore = w.Find<engine::UILabel>("my_score_num");
  questionButton = w.Find("wenhao");
  globalTitle = w.Find<engine::UILabel>("Label_global");
  refreshButton = w.Find("refresh");
  scrollView = w.Find("Scroll View");
  shareButton = w.Find("share");
  // Tall screens get a higher title background, and the three blocks are moved to fixed local
  // positions that replace the template's. A block the template lacks is skipped.
  if (m_IsTallScreen) {
    if (auto* bg = w.Find<engine::UISprite>("title_bg")) bg->SetHeight(310);
    const std::pair<const char*, engine::Vector3> places[] = {
        {"title_content", {0, -90, 0}}, {"tips", {0, -370, 0}}, {"content", {0, -90, 0}}};
    for (const auto& [name, place] : places) {
      if (engine::GameObject* object = w.Find(name)) object->GetTransform()->SetLocalPosition(place);
    }
  }
  if (engine::GameObject* b = shareButton.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickShare(); });
  if (engine::GameObject* b = questionButton.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickQuestion(); });
  if (engine::GameObject* b = refreshButton.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickRefresh(); });
  return root;
}

void LeaderboardViewModule::OnOpen() {
  Views().OpenView(ViewsName::ProcessViewModule);
  if (engine::GameObject* view = scrollView.Get()) {
    if (auto* scroll = view->GetComponent<engine::UIScrollView>()) ScreenFitTool::SetArrangement(scroll, 0, 0, 320, 130);
  }
  OnLanguageChange();
  // The service has to be set before RefreshMyData, which returns at once while the pointer is
  // null and would leave the totals unfilled.
  m_LeaderboardService = &LeaderboardService::Current();
  m_LeaderboardService->DownLoadPicture();
  RefreshMyData();
}

void LeaderboardViewModule::RefreshMyData() {
  if (!m_gameobject || !m_LeaderboardService) return;
  const LeaderboardTotals totals = m_LeaderboardService->Totals();
  if (auto* l = myCrowns.Get()) l->SetText(std::to_string(totals.crowns));
  if (auto* l = myDiamonds.Get()) l->SetText(std::to_string(totals.diamonds));
  if (auto* l = myScore.Get()) l->SetText(std::to_string(totals.passProcess));
}

void LeaderboardViewModule::OnLanguageChange() {
  if (!m_gameobject) return;
  LanguageManager::SetUILabelText(191, myTitle);
  LanguageManager::SetUILabelText(192, globalTitle);
}

void LeaderboardViewModule::DestroyRows() { leaderboard_rows::Destroy(m_AllItem, m_MyItem, m_MyItemIndex); }

// Replaces the board's rows. The old ones go first, so a missing template or scroll view leaves an
// empty board and a logged error rather than outdated rows.
void LeaderboardViewModule::addItem(const std::vector<LeaderboardRow>& rows) {
  DestroyRows();
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kItemTemplatePath);
  engine::GameObject* parent = scrollView.Get();
  if (!tmpl || !parent) {
    Debuger::LogErrorFormat("LDBD: ERROR: no leaderboard row template at {0}", kItemTemplatePath);
    return;
  }
  float y = kFirstY;
  // y is a running height carried from row to row, so the rows must be placed in list order. The
  // first row stands at kFirstY and each later one steps down by kStep, or by kOwnStep when it is
  // the player's own and not ranked first. A row whose object cannot be made never reaches this
  // callback and takes up no step.
  leaderboard_rows::Build(*tmpl, *parent, rows, m_AllItem, m_MyItem, m_MyItemIndex, [&](std::size_t i, LeaderboardItem&) {
    if (i > 0) y -= (rows[i].m_IsMy && rows[i].global_num != 1) ? kOwnStep : kStep;
    return y;
  });
  const LeaderboardItem* mine = m_MyItem.Get();
  // Without an own row there is nothing to compare with, and the figures keep the colours they
  // have.
  if (!mine) return;
  for (std::size_t i = 0; i < m_AllItem.size(); ++i) {
    LeaderboardItem* item = m_AllItem[i].Get();
    // Leaves out the own row, first place and the rows ranked below the player. In the remaining
    // rows a figure turns gold only where it beats the player's: against 10 own crowns, 12 is
    // gold, while 10 or 8 is blue-grey.
    if (!item || item == mine || item->m_Data.global_num == 1 || item->m_Data.global_num > mine->m_Data.global_num) continue;
    item->ChangeCrownsColor(item->m_Data.crowns_num > mine->m_Data.crowns_num);
    item->ChangeDiammodsColor(item->m_Data.diamonds_num > mine->m_Data.diamonds_num);
    item->ChangePassLevelColor(item->m_Data.score_num > mine->m_Data.score_num);
  }
}

void LeaderboardViewModule::LeaveForHome() {
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::Home);
}

// Changes the own row in place, without rebuilding the list; with no own row it does nothing. When
// isMy is true, the saved nickname and code win over the arguments, so they have to be saved
// before this call.
void LeaderboardViewModule::ChangeUserName(const std::string& pic, const std::string& name, bool isMy) {
  if (LeaderboardItem* mine = m_MyItem.Get()) mine->ChangeUserName(pic, name, isMy);
}

void LeaderboardViewModule::OnClickRefresh() {
  if (engine::Device::Reachability() == engine::NetworkReachability::NotReachable) {
    ViewTools::ShowYesDialog(Text(TextId::NoNetwork), Text(TextId::DialogOk), nullptr, false);
    return;
  }
  const DateTime now = DateTimeTool::NowTime();
  // No time is noted before the first accepted refresh, so that one passes. The limit is
  // inclusive: a press exactly kRefreshSeconds after the last accepted one is still refused.
  if (m_Time && DateTimeTool::TimeSpanForDateTime(*m_Time, now).TotalSeconds() <= kRefreshSeconds) {
    ViewTools::ShowYesDialog(Text(TextId::RefreshTooOften), Text(TextId::DialogOk), nullptr, false);
    return;
  }
  Views().OpenView(ViewsName::ProcessViewModule);
  // Only an accepted press moves the time, so refused presses do not lengthen the wait. Clear
  // leaves m_Time alone, so closing and reopening the page does not shorten it either.
  m_Time = now;
}

void LeaderboardViewModule::OnClickQuestion() {
  ViewTools::ShowYesDialog(std::string(13, ' ') + Text(TextId::LeaderboardHelpFirst) + " \n\n" + Text(TextId::LeaderboardHelpSecond), Text(TextId::DialogOk), nullptr, true);
}

// Picks the three rows for the digest: first, own and last. With five rows and the own row at
// index 2 that is 0, 2, 4. An index of 0 gives the top three instead, and when the own row is
// itself the last, the third pick falls back to row 0.
std::vector<int> LeaderboardViewModule::SharePicks() const {
  if (m_MyItemIndex == 0) return {0, 1, 2};
  const int last = m_MyItemIndex + 1 < static_cast<int>(m_AllItem.size()) ? static_cast<int>(m_AllItem.size()) - 1 : 0;
  return {0, m_MyItemIndex, last};
}

// Writes the digest for the native share screen, or answers an empty string when there is no own
// row or a picked row does not exist, for example index 2 on a board of two rows. The ordered JSON
// type keeps the keys in the order they are added.
std::string LeaderboardViewModule::ShareJson() const {
  const LeaderboardItem* mine = m_MyItem.Get();
  if (!mine) {
    Debuger::LogError("GetAllUserData e =there is no own row");
    return {};
  }
  nlohmann::ordered_json digest;
  digest["myId"] = mine->m_Data.userID;
  digest["data"] = nlohmann::ordered_json::array();
  for (int index : SharePicks()) {
    const LeaderboardItem* item = index < static_cast<int>(m_AllItem.size()) ? m_AllItem[static_cast<std::size_t>(index)].Get() : nullptr;
    if (!item) {
      Debuger::LogErrorFormat("GetAllUserData e =no row {0}", index);
      return {};
    }
    nlohmann::ordered_json row;
    row["user_id"] = item->m_Data.userID;
    row["global_num"] = LabelText(item->m_GlobalNum);
    row["score"] = LabelText(item->m_Score);
    row["diamonds"] = LabelText(item->m_Diamonds);
    row["crown"] = LabelText(item->m_Crowns);
    row["pic"] = LabelText(item->m_CountryCode);
    row["name"] = LabelText(item->m_UserName);
    digest["data"].push_back(std::move(row));
  }
  // With the replace handler, a name that is not valid UTF-8 gets replacement characters; the
  // default handler would throw here.
  return digest.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LeaderboardViewModule::OnClickShare() {
  Debuger::Log("OnClickShare");
  // The button is hidden while the screen is captured. The callback shows it again before its
  // early returns, so it comes back even when the capture fails or the board is empty.
  ViewTools::SetActive(shareButton.Get(), false);
  ShareViewModule::ShareScreenCapture(ShareViewModule::LeaderboardSharePicName, [this](bool written) {
    ViewTools::SetActive(shareButton.Get(), true);
    if (m_AllItem.empty()) return;
    const std::string json = ShareJson();
    const LeaderboardItem* mine = m_MyItem.Get();
    if (!mine) return;
    // A capture that was not written shares nothing: the bridge would offer a missing or stale picture.
    if (!written) {
      Debuger::LogWarning("LDBD: the board's capture was not written; nothing is shared");
      return;
    }
    const std::string message = Singleton<LanguageManager>::GetSingleton().GetInfoByID(TextId::ShareRank);
    // The message takes the rank as the row writes it, for instance "12.3K" for 12345, so it
    // matches the captured picture.
    NativeUtils::Instance().Call("clickShareBtn",
                                 {"1", "3", Text(TextId::GlobalBoardTitle), FormatText(message, {LabelText(mine->m_GlobalNum)}),
                                  ShareViewModule::SharePath(ShareViewModule::LeaderboardSharePicName), json});
  });
}

void LeaderboardViewModule::OnClose() { Clear(); }

// Stops the refresh coroutine first, then drops the widget handles and the rows, and destroys the
// page's object tree last. DestroyRows also resets the own row and its index, so the next opening
// starts without them.
void LeaderboardViewModule::Clear() {
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_LEADERBOARD_REFRESH);
  myTitle = nullptr;
  myCrowns = nullptr;
  myDiamonds = nullptr;
  myScore = nullptr;
  globalTitle = nullptr;
  questionButton = nullptr;
  refreshButton = nullptr;
  shareButton = nullptr;
  DestroyRows();
  scrollView = nullptr;
  ViewTools::DestroyTemplateTree(m_gameobject, {kTemplatePath});
}
