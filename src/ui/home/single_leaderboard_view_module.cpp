/*
 * Drives one level's leaderboard in two stages: opening fills the player's own block from the
 * saved records and asks the leaderboard service for the board, and the rows come in later through
 * addItem. The level is read once at opening into m_ComeInGameLevel, which the record lookup, the
 * title, the service request and the one-time notice then share. OnCreate binds the widget
 * handles, OnClose empties them, and the null checks in between turn a write to a missing widget
 * into nothing.
 */
#include "ui/home/single_leaderboard_view_module.h"

#include <algorithm>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "data/text_ids.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "save/encode_config.h"
#include "save/records/progress_manager.h"
#include "ui/home/leaderboard_flag.h"
#include "ui/home/leaderboard_rows.h"
#include "ui/home/login_view_module.h"
#include "util/math/parse_utils.h"

namespace {
using Key = EncodeConfig::Key;
// Null when the table has no such level; both callers test for it before reading the row.
const Levels_levelTable* LevelRow(int level) {
  return Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(level);
}
}  // namespace

std::string SingleLeaderboardViewModule::GetName() const { return ViewsName::SingleLeaderboardViewModule; }

void SingleLeaderboardViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void SingleLeaderboardViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE)) OnLanguageChange();
}

engine::GameObject* SingleLeaderboardViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplatePath, "LDBD: ERROR: no level leaderboard template at {0}");
  if (!root) return nullptr;
  m_gameobject = root;
  const auto w = ScreenWidgets::Of(root);
  closeObject = w.Find("close");
  title = w.Find<engine::UILabel>("Label_leaderboard_my");
  subtitle = w.Find<engine::UILabel>("Label_leaderboard_my_extend");
  myPic = w.Find<engine::UITexture>("my_pic");
  ranking = w.Find<engine::UILabel>("ranking");
  name = w.Find<engine::UILabel>("name");
  countryCode = w.Find<engine::UILabel>("Label_country_code");
  crowns = w.Find<engine::UILabel>("crown_number");
  diamonds = w.Find<engine::UILabel>("diamond_number");
  score = w.Find<engine::UILabel>("scroe_number");
  continuity = w.Find<engine::UILabel>("continuity_number");
  myItem = w.Find("MyItem");
  questionButton = w.Find("wenhao");
  scrollView = w.Find("Scroll View");
  if (engine::GameObject* b = myItem.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickMyItem(); });
  if (engine::GameObject* b = questionButton.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickQuestion(); });
  if (engine::GameObject* b = closeObject.Get()) ViewTools::subscribeButtonEvent(b, [this] { OnClickClose(); });
  return root;
}

void SingleLeaderboardViewModule::OnOpen() {
  // The spinner goes up before the level is checked, so the early exit below has to close it as
  // well as this screen. On the normal path this method leaves it open.
  Views().OpenView(ViewsName::ProcessViewModule);
  auto* home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  // Without the home screen's module there is no world in view, and level 1 stands in for it.
  m_ComeInGameLevel = home ? home->GetCurrentLevelNumber() : 1;
  const auto* row = LevelRow(m_ComeInGameLevel);
  if (!row || row->single_leaderboard != 1) {
    Views().CloseView(ViewsName::SingleLeaderboardViewModule);
    Views().CloseView(ViewsName::ProcessViewModule);
    return;
  }
  // The own block is filled from local records before the service is asked, so it does not depend
  // on an answer.
  RefreshMyData();
  m_LeaderboardService = &LeaderboardService::Current();
  m_LeaderboardService->DownLoadPicture();
  m_LeaderboardService->PostNewLevelScoreForService(true, m_ComeInGameLevel);
  OnLanguageChange();
}

void SingleLeaderboardViewModule::RefreshMyData() {
  if (!m_gameobject) return;
  // The progress records count levels from 0 while the rest of this class counts from 1: level 12
  // reads index 11.
  const int index = m_ComeInGameLevel - 1;
  if (auto* l = crowns.Get()) l->SetText(std::to_string(ProgressManager::GetCrowns(index)));
  if (auto* l = diamonds.Get()) l->SetText(std::to_string(ProgressManager::GetGems(index)));
  if (auto* l = score.Get()) l->SetText(std::to_string(std::min(ProgressManager::GetProgress(index), 100)));
  // "last,streak,best": the block shows the best streak.
  const std::string streaks = EncodeConfig::getConfig(EncodeConfig::KeyName(Key::Key_Continuity_Pass_Level_, m_ComeInGameLevel), "0,0,0");
  // Finds the second comma by searching again just past the first. In "12,3,7" the commas are at 2
  // and 4, so the text from 5 on, "7", is shown. With one comma the second search finds nothing;
  // with none, npos + 1 wraps to 0 and the search fails again, and both cases show "0".
  const std::size_t second = streaks.find(',', streaks.find(',') + 1);
  if (auto* l = continuity.Get()) l->SetText(second == std::string::npos ? "0" : streaks.substr(second + 1));
  const std::string savedName = EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "");
  const std::string savedCode = EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "");
  // Name and country code count only as a pair; if either is empty, the block keeps the name, code
  // and flag it has.
  if (!savedName.empty() && !savedCode.empty()) ChangeMyData(savedCode, savedName);
  // The own block stays hidden until addItem has built the rows and shows it again.
  ViewTools::SetActive(myItem.Get(), false);
}

void SingleLeaderboardViewModule::OnLanguageChange() {
  // A language event can come while the labels are not bound, as after OnClose, and then there is
  // nothing to translate.
  if (!title || !subtitle) return;
  // The title's text id is derived from the level: level 12 uses text 10012.
  LanguageManager::SetUILabelText(10000 + m_ComeInGameLevel, title);
  LanguageManager::SetUILabelText(230, subtitle);
}

void SingleLeaderboardViewModule::SetMyRanking(const std::string& text) {
  Debuger::LogFormat("SetMyRanking = {0}", text);
  // Text that is not a whole number gives no rank and is shown as it came. A number is replaced
  // only above the cap: "50000" stays, "50001" becomes "50000+".
  const std::optional<int64_t> rank = ParseUtils::ParseWholeLong(text);
  if (auto* l = ranking.Get()) {
    l->SetText(rank && *rank > SingleLeaderboardItem::kRankCap ? std::to_string(SingleLeaderboardItem::kRankCap) + "+"
                                                                   : text);
  }
}

void SingleLeaderboardViewModule::ChangeMyData(const std::string& code, const std::string& playerName) {
  // OnClose empties myPic, so a name or code that arrives after closing stops here.
  if (!myPic) return;
  if (auto* l = name.Get()) l->SetText(playerName);
  if (auto* l = countryCode.Get()) l->SetText(code);
  LeaderboardFlag::Show(myPic.Get(), countryCode.Get(), code);
}

void SingleLeaderboardViewModule::ChangeUserName(const std::string& pic, const std::string& playerName, bool isMy) {
  // This changes the player's row in the list, not the own block, which ChangeMyData writes.
  // Without an own row it does nothing.
  if (SingleLeaderboardItem* mine = m_MyItem.Get()) mine->ChangeUserName(pic, playerName, isMy);
}

void SingleLeaderboardViewModule::DestroyRows() { leaderboard_rows::Destroy(m_AllItem, m_MyItem, m_MyItemIndex); }

void SingleLeaderboardViewModule::addItem(const std::vector<LeaderboardRow>& rows) {
  // The old rows go first, even when the template or the scroll view turns out to be missing, so a
  // second delivery replaces the list and does not add to it.
  DestroyRows();
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kItemTemplatePath);
  engine::GameObject* parent = scrollView.Get();
  if (!tmpl || !parent) {
    Debuger::LogErrorFormat("LDBD: ERROR: no level leaderboard row template at {0}", kItemTemplatePath);
    return;
  }
  // The step is added before the position is used, so the first row lies at -130 - 140 = -270, not
  // at kStartY. Row index 4 lies at -830, the marked index 5 at -830 - 180 = -1010, and index 6 at
  // -1150. The sum runs on from row to row, which is how the extra 40 carries over to every later
  // row.
  float y = kStartY;
  leaderboard_rows::Build(*tmpl, *parent, rows, m_AllItem, m_MyItem, m_MyItemIndex,
                          [&](std::size_t i, SingleLeaderboardItem& item) {
                            float step = kStep;
                            if (i == kMarkedRow) {
                              item.ShowDotDot(true);
                              step = kMarkedStep;
                            }
                            y += step;
                            return y;
                          });
  ViewTools::SetActive(myItem.Get(), true);
  const SingleLeaderboardItem* mine = m_MyItem.Get();
  const auto* row = LevelRow(m_ComeInGameLevel);
  // The notice needs an own row and full marks measured against this level's table row, whereas
  // the gold colours of a row use kNewestLevel. The two can therefore differ: a value may be gold
  // and still not count here, or the other way round. An unset flag reads as "0", meaning not
  // shown yet.
  if (mine && row && mine->m_Data.continuity_num >= 1 &&
      EncodeConfig::GetConfigUnecode(Key::KEY_SINGLE_LEADERBOARD_SHOW_DIALOG, "0") == "0" &&
      mine->m_Data.crowns_num >= row->crowns && mine->m_Data.diamonds_num >= row->diamonds && mine->m_Data.score_num >= 100) {
    ViewTools::ShowYesDialog(Text(TextId::MadeWorldBoard), Text(TextId::DialogOk), nullptr, false);
    // Stored at once after the dialog is asked for, so the next addItem finds "1" and skips the
    // notice.
    EncodeConfig::SetConfigUnecode(Key::KEY_SINGLE_LEADERBOARD_SHOW_DIALOG, "1");
  }
}

void SingleLeaderboardViewModule::OnClickMyItem() { Views().OpenView(ViewsName::DialogChangeNameViewModule); }
void SingleLeaderboardViewModule::OnClickQuestion() { ViewTools::ShowYesDialog(Text(TextId::WorldBoardHelp), Text(TextId::DialogOk), nullptr, true); }
void SingleLeaderboardViewModule::OnClickClose() { Views().CloseView(ViewsName::SingleLeaderboardViewModule); }

void SingleLeaderboardViewModule::OnClose() {
  // The refresh wait is stopped before the handles are emptied and the tree is destroyed, so it
  // cannot run on against a closed screen.
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_LEADERBOARD_REFRESH);
  for (auto* label : {&title, &subtitle, &ranking, &name, &countryCode, &crowns, &diamonds, &score, &continuity}) *label = nullptr;
  myPic = nullptr;
  closeObject = nullptr;
  myItem = nullptr;
  questionButton = nullptr;
  // The rows are destroyed, and their list and own-row handle handed over for it, before the tree
  // that holds them goes.
  DestroyRows();
  scrollView = nullptr;
  ViewTools::DestroyTemplateTree(m_gameobject, {kTemplatePath});
}
