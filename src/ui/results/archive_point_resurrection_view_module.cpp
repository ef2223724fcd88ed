/*
 * Runs the checkpoint revive offer from opening to restart. OnOpen drops an expired unlimited
 * revive and fixes the heart cost, then RefreshUI picks a layout and binds the play button to the
 * handler that fits it. Paid revives spend their hearts first and reach Revive through a chain of
 * label animations, while free ones go to Revive at once. A clock change or a buy-off comes back
 * through HandleEvent, which redraws from the current counts. The buttons and the back key are
 * switched off during the animations, and each opening switches them on again.
 */
#include "ui/results/archive_point_resurrection_view_module.h"

#include <fmt/format.h>

#include <cmath>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/widgets/tween_time.h"
#include "ball/archiving_controller.h"
#include "ball/archiving_data.h"
#include "ball/finish_manager.h"
#include "bridges/analytics_helper.h"
#include "bridges/resources_manager.h"
#include "bridges/statly_table.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "data/text_ids.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/diamond_manager.h"
#include "save/records/lives_manager.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "ui/home/player_data_module.h"
#include "ui/results/archive_point_resurrection_data_module.h"
#include "ui/results/result_progress_bar_mono.h"

namespace {

using Rules = ArchivePointResurrectionDataModule;
using Key = EncodeConfig::Key;

// Looked up at each call rather than kept; both users test the result for null.
PlayerDataModule* Player() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule);
}

// With no player module the level counts as not bought out, so the offer falls through to the
// other layouts.
bool BoughtOut(int level) {
  PlayerDataModule* player = Player();
  return player && player->GetIsBuyOffGamesByWorld(level);
}

// A run that is out of balls gets one before a revive that is not paid by a video.
void BallForARevive() {
  if (LivesManager::OutOfLives()) PropUtil::addProp(PropUtil::ID_BALL, 1);
}

}  // namespace

std::string ArchivePointResurrectionViewModule::GetName() const { return ViewsName::ArchivePointResurrectionViewModule; }

void ArchivePointResurrectionViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_CHANGE_TIME_FORWARD, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_CHANGE_LEVEL_BUYOFF, this);
}

void ArchivePointResurrectionViewModule::HandleEvent(const EventObject& eventObject) {
  const bool open = Views().IsOpened(GetName());
  if (eventObject.Is(LocalMessageType::CC_CHANGE_TIME_FORWARD)) {
    // Dropped even while the screen is closed, so that the next opening cannot offer it. It has to
    // come before the redraw, because SetButtonType reads this count.
    PropUtil::Unlimited_Revive(0);
    if (open) RefreshUI();
  } else if (eventObject.Is(LocalMessageType::CC_CHANGE_LEVEL_BUYOFF)) {
    if (open) RefreshUI();
  }
}

engine::GameObject* ArchivePointResurrectionViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "RSLT: ERROR: no template for the checkpoint revive at {0}");
  // Returning here leaves m_w unbound from any new tree; RefreshUI and ShowProgress both stop when
  // there is no root.
  if (!root) return nullptr;
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ArchivePointResurrectionDataModule>(
      DataNames::ArchivePointResurrectionDataModule);
  m_w.Bind(root);
  return root;
}

void ArchivePointResurrectionViewModule::OnOpen() {
  // Must run before RefreshUI: SetButtonType looks only at whether the unlimited count is above 0,
  // not at the time left.
  CheckUnlimitedRevive();
  // The video layout is the one that shows these two, so an opening starts with them hidden.
  m_w.Show("explain_1", false);
  m_w.Show("ad", false);
  // The cost is fixed here for the whole opening, and must be set before RefreshUI, which compares
  // the hearts held with it and prints it. With the cloud switch off a revive costs 1 heart.
  mConsumeHeart = Rules::CloudIsEnabled() ? Rules::CalculateRequiredNum() : 1;
  const int level = GameManager::WorldNum();
  m_w.ClearClicks("btn_dia");
  // A price of 0 still counts as an offer; -1 means the level has no row. In that case the button
  // keeps no handler, since the old ones were cleared just above.
  if (const int price = BuyOffPrice(level); price >= 0) {
    m_w.SetText("diaprice", fmt::format("X {0}", price));
    m_w.SetTextId("diades", 425);
    m_w.OnClick("btn_dia", [this] { OnClickBuyOff(); });
  }
  ShowProgress();
  RefreshUI();
  m_w.SetTextId("title", 345);
  m_w.SetText("explain", FormatText(Text(TextId::CheckpointReviveExplanation), {std::to_string(CheckpointPercent())}));
  m_w.SetTextId("explain_1", 364);
  m_w.ClearClicks("return");
  m_w.OnClick("return", [this] { OnClickReturn(); });
  // DisableAnyClick leaves the colliders and the back key off after a paid revive. The back key
  // flag is class-wide and outlives the screen, so it has to be set again at each opening.
  m_w.SetCollider("return", true);
  m_w.SetCollider("play", true);
  Rules::canPhysicisReturn = true;
}

void ArchivePointResurrectionViewModule::OnClose() {
  // The root must be destroyed before the unbinding, which loses the pointer to it. The template
  // is unloaded last, once its instance has been given up.
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
  ResourcesManager::UnloadUnusedAssets();
}

int ArchivePointResurrectionViewModule::CheckpointPercent() const {
  const ArchivingController* archiving = GameManager::m_archivingController;
  const float progress =
      archiving && archiving->m_currentArchivingData ? archiving->m_currentArchivingData->m_progress : 0.0f;
  // Rounds to the nearest whole per cent: a progress of 0.456 gives 45.6 and shows 46. Without a
  // controller or a checkpoint the result is 0.
  return static_cast<int>(std::lround(progress * 100.0f));
}

// Scans the table in order, skips null rows and takes the first row of the level, so a second row
// for the same level has no effect.
int ArchivePointResurrectionViewModule::BuyOffPrice(int level) {
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelUnlimitedModelInstance().GetAllElements()) {
    if (row && row->levelNumber == level) return row->diamond_price;
  }
  return -1;
}

// Zeroes the unlimited revive when its time is over or cannot be trusted; it never grants one. A
// count of 0 or less leaves at once, without reading the dates.
void ArchivePointResurrectionViewModule::CheckUnlimitedRevive() {
  if (PropUtil::Unlimited_Revive() <= 0) return;
  const std::string startText = EncodeConfig::GetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME, "");
  const std::optional<DateTime> start = DateTimeTool::StringToDateTime(startText, DateTimeTool::DefaultPattern);
  if (!start) {
    Debuger::LogWarningFormat("RSLT: the unlimited revive's start \"{0}\" is no date, the unlimited revive ends",
                              startText);
    PropUtil::Unlimited_Revive(0);
    return;
  }
  // The end is not stored but derived from the start: a start at 10:00 with kUnlimitedHours at 2
  // ends at 12:00. RefreshUI derives the countdown's end the same way, so the two must change
  // together.
  const DateTime end = *start + TimeSpan(kUnlimitedHours * TimeSpan::TicksPerHour);
  const DateTime now = DateTimeTool::NowTime();
  const std::optional<DateTime> last = DateTimeTool::StringToDateTime(
      EncodeConfig::GetConfigUnecode(Key::KEY_LAST_RECORD_TIME, ""), DateTimeTool::DefaultPattern);
  const bool inside = DateTimeTool::IsInTimeInterval(now, *start, end);
  // A clock earlier than the last recorded time also ends it, even inside the interval: with a
  // start at 10:00 and a last record at 11:30, a reading of 11:00 fails. When the last record
  // cannot be read, the interval alone decides.
  if (!inside || (last && now < *last)) PropUtil::Unlimited_Revive(0);
}

void ArchivePointResurrectionViewModule::ShowProgress() {
  engine::GameObject* root = m_w.Root();
  if (!root) return;
  auto* bar = root->AddComponent<ResultProgressBarMono>();
  bar->mSpriteProgressBar = m_w.Component<engine::UIBasicSprite>("fore_current");
  bar->mPTNewScore = m_w.Component<engine::UIPlayTween>("sprite_new_score");
  m_w.SetText("progress_num", fmt::format("{0}%", FinishManager::ProgressPercentage));
  const int best = mData ? mData->LastMaxScore() : 0;
  // The fill runs from 0 to 1, so a best of 40 fills 0.4. The float divisor matters: a
  // whole-number division would give 0 for anything under 100.
  if (auto* history = m_w.Component<engine::UIBasicSprite>("fore_history")) history->SetFillAmount(best / 100.0f);
  m_w.Show("sprite_new_score", false);
  const int last = ProgressManager::GetLastProgress();
  // The new-best marker needs a strictly higher score: a best of 40 and a last run of 55 place it
  // at 55, while equal scores leave it hidden. Without the data module the best counts as 0.
  if (best < last) {
    m_w.Show("sprite_new_score", true);
    bar->mShowNew = true;
    ResultProgressBarMono::PlaceNewBest(m_w.Get("sprite_new_score"), last);
    m_w.SetTextId("label_new_score", 306);
  }
}

// Only works out the layout; RefreshUI stores it in mButtonType. The first test that passes wins,
// so a free revive is offered before hearts are spent, and hearts before a video.
ArchivePointResurrectionViewModule::ButtonType ArchivePointResurrectionViewModule::SetButtonType() {
  if (BoughtOut(GameManager::WorldNum())) return ButtonType::HAVE_INFINITEBUYOFF;
  if (PropUtil::Unlimited_Revive() > 0) return ButtonType::HAVE_INFINITE;
  // Holding exactly the cost is enough. The tests below are reached only when the hearts fall
  // short.
  if (PropUtil::Get_Fuhuo() >= mConsumeHeart) return ButtonType::HAVEPROP;
  const Rules::Window window = Rules::ReadWindow(Key::KEY_ARCHIVING_SHOW_AD_TIME);
  // A video is allowed when none is recorded, when the recorded one is older than kWindowHours, or
  // when the count is under the limit. With a limit of 3, a count of 2 inside the window passes
  // and a count of 3 does not.
  const bool windowOpen = window.ticks == 0 || Rules::HoursSince(window.ticks) > Rules::kWindowHours ||
                          window.count < Rules::VideoLimit();
  const bool videoPossible = ADUtils::HasInternet() &&
                             ADUtils::adCanShow(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  return windowOpen && videoPossible ? ButtonType::HAVEVIDEO : ButtonType::BUY;
}

void ArchivePointResurrectionViewModule::RefreshUI() {
  // Ads, events and the countdown can all ask for a redraw, so it has to bear being called without
  // a tree.
  if (!m_w.Root()) return;
  mButtonType = SetButtonType();
  // The pieces the layouts share are hidden first, and each case then shows its own. A piece added
  // to one layout must be hidden here or in the other cases, or it stays visible when the layout
  // changes.
  for (const char* name : {"unlimited_resurrection", "unlimitedbuyoffdes", "other", "the_heart", "infinite_heart"}) {
    m_w.Show(name, false);
  }
  // OnClick adds a handler, and a redraw can happen many times in one opening. Without this, one
  // tap could run the handlers of an earlier layout too.
  m_w.ClearClicks("play");
  const std::string revive = Text(TextId::Revive);
  switch (mButtonType) {
    case ButtonType::HAVEPROP:
      for (const char* name : {"unlimited_resurrection", "other", "the_heart", "the_heart_explain", "heart_num"}) {
        m_w.Show(name, true);
      }
      m_w.Show("video", false);
      m_w.SetText("the_heart_explain", fmt::format("{0}(-{1})", revive, mConsumeHeart));
      m_w.SetText("heart_num", std::to_string(PropUtil::Get_Fuhuo()));
      m_w.OnClick("play", [this] { OnClickHeartRevive(); });
      break;
    case ButtonType::HAVEVIDEO:
      for (const char* name : {"unlimited_resurrection", "other", "the_heart", "the_heart_explain", "video",
                               "explain_1", "ad"}) {
        m_w.Show(name, true);
      }
      m_w.Show("heart_num", false);
      // The video gives the hearts, one of which the revive takes: the label says what the +3 is.
      m_w.SetText("the_heart_explain", FormatText(Text(TextId::CheckpointReviveByVideo), {std::to_string(kVideoHearts)}));
      m_w.OnClick("play", [this] { OnClickVideoRevive(); });
      break;
    case ButtonType::BUY:
      m_w.OnClick("play", [this] { OnClickGiveUpQuestion(); });
      break;
    case ButtonType::HAVE_INFINITE: {
      for (const char* name : {"other", "infinite_heart", "unlimited_resurrection"}) m_w.Show(name, true);
      m_w.Show("the_heart_explain", false);
      m_w.SetTextId("label_infinite", 127);
      if (engine::GameObject* label = m_w.Get("label_time")) {
        auto* countdown = label->GetComponent<TweenTime>();
        // The countdown of an earlier redraw is reused, so that a label does not end up with two
        // of them.
        if (!countdown) countdown = label->AddComponent<TweenTime>();
        const std::optional<DateTime> start = DateTimeTool::StringToDateTime(
            EncodeConfig::GetConfigUnecode(Key::KEY_INFINITE_REVIVE_START_TIME, ""), DateTimeTool::DefaultPattern);
        countdown->m_startTime = start.value_or(DateTimeTool::NowTime());
        countdown->m_endTime = countdown->m_startTime + TimeSpan(kUnlimitedHours * TimeSpan::TicksPerHour);
        countdown->onFinished = [this] {
          // The count must be zeroed before the redraw, otherwise SetButtonType would choose this
          // same layout again.
          PropUtil::Unlimited_Revive(0);
          RefreshUI();
        };
        countdown->SetEnabled(true);
      }
      m_w.OnClick("play", [this] { OnClickFreeRevive(); });
      break;
    }
    case ButtonType::HAVE_INFINITEBUYOFF:
      m_w.Show("unlimitedbuyoffdes", true);
      // The buy-off can arrive while the video layout is showing, which had turned this on.
      m_w.Show("ad", false);
      m_w.SetText("buyoffexplain", FormatText(Text(TextId::CheckpointReviveExplanation), {std::to_string(CheckpointPercent())}));
      m_w.SetTextId("buyoffexplain_1", 425);
      m_w.SetTextId("buyoff_heart_explain", 127);
      m_w.OnClick("play", [this] { OnClickFreeRevive(); });
      break;
    case ButtonType::Null:
      break;
  }
}

// Covers the time between the choice and Revive, while the labels play: another tap on play would
// otherwise spend hearts a second time.
void ArchivePointResurrectionViewModule::DisableAnyClick() {
  m_w.SetCollider("return", false);
  m_w.SetCollider("play", false);
  Rules::canPhysicisReturn = false;
}

// The common end of paid and free revives. Closing destroys the tree and unbinds m_w, so no widget
// may be used after it. The archiving type is set before the call that restarts the run.
void ArchivePointResurrectionViewModule::Revive() {
  Views().CloseView(GetName());
  GameManager::Record().archivingType = EArchivingType::ArchivingPoint;
  GameManager::ArchivingEndGame(true);
}

void ArchivePointResurrectionViewModule::PlayLabel(const std::string& name, std::function<void()> then) {
  auto* position = m_w.Tween<engine::TweenPosition>(name);
  auto* alpha = m_w.Tween<engine::TweenAlpha>(name);
  // The alpha tween's end is what starts the next step, so without it the step runs at once and a
  // paid revive still happens. The position tween is optional.
  if (!alpha) {
    then();
    return;
  }
  if (position) ScreenWidgets::Restart(position);
  // Handlers left from an earlier play would run the next step twice, so the list is emptied
  // before the new one goes in.
  alpha->OnFinishedList().Clear();
  alpha->OnFinishedList().Add(std::move(then), true);
  ScreenWidgets::Restart(alpha);
}

void ArchivePointResurrectionViewModule::PlaySubAni() {
  PlayLabel("label_sub", [this] { Revive(); });
}

// Runs "label_add", then "label_sub", then Revive, each started by the end of the one before.
void ArchivePointResurrectionViewModule::PlayAddAni() {
  PlayLabel("label_add", [this] { PlaySubAni(); });
}

void ArchivePointResurrectionViewModule::OnClickHeartRevive() {
  const PlayerPrefences::Batch together;  // the ball given and the hearts spent
  BallForARevive();
  // This layout is chosen only with at least mConsumeHeart hearts held, so 5 held at a cost of 2
  // leaves 3.
  PropUtil::Set_Fuhuo(PropUtil::Get_Fuhuo() - mConsumeHeart);
  DisableAnyClick();
  m_w.SetText("label_sub", fmt::format("-{0}", mConsumeHeart));
  PlaySubAni();
  // PlaySubAni may already have closed the screen if the label has no alpha tween. The count is
  // class-wide, so it does not depend on the tree.
  ++Rules::reviveNum;
}

void ArchivePointResurrectionViewModule::OnClickVideoRevive() {
  Rules::Window window = Rules::ReadWindow(Key::KEY_ARCHIVING_SHOW_AD_TIME);
  if (window.ticks == 0 || Rules::HoursSince(window.ticks) > Rules::kWindowHours) {
    // The video is counted at the tap, before it plays, so one that is broken off counts as well.
    // A first or expired window starts at 1; otherwise the count rises and the time moves to now,
    // so the hours run from the latest counted video.
    window = {Rules::NowTicks(), 1};
  } else if (window.count < Rules::VideoLimit()) {
    window = {Rules::NowTicks(), window.count + 1};
  }
  Rules::WriteWindow(Key::KEY_ARCHIVING_SHOW_AD_TIME, window);
  ADUtils::showAd(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void ArchivePointResurrectionViewModule::Ads_Call_Success(int) {
  const PlayerPrefences::Batch together;  // the video's hearts and the ones the revive spends
  Rules::showVideo = true;
  // The hearts are added before any test, so a finished video keeps its reward whatever happens to
  // the revive.
  PropUtil::addProp(PropUtil::ID_FUHUO, kVideoHearts);
  const bool open = Views().IsOpened(GetName());
  if (open) RefreshUI();
  // The video may not cover the cost: with 0 held and a cost of 4, the 3 hearts are kept and no
  // revive is made. With 1 held and a cost of 2, the revive goes on and leaves 2.
  if (PropUtil::Get_Fuhuo() < mConsumeHeart) return;
  if (!open) {
    // The screen closed before the video ended (the player gave up): the hearts stay, no revive is made
    // and none is counted.
    return;
  }
  PropUtil::addProp(PropUtil::ID_FUHUO, -mConsumeHeart);
  DisableAnyClick();
  m_w.SetText("label_add", fmt::format("+{0}", kVideoHearts));
  m_w.SetText("label_sub", fmt::format("-{0}", mConsumeHeart));
  PlayAddAni();
  ++Rules::reviveNum;
}

// Serves both the timed unlimited revive and the bought-out level. It spends no hearts and does
// not raise reviveNum, and with no animation to wait for, the screen closes at once.
void ArchivePointResurrectionViewModule::OnClickFreeRevive() {
  BallForARevive();
  Revive();
}

// Only the confirming answer has a handler here, so only that one opens the result and closes the
// offer.
void ArchivePointResurrectionViewModule::OnClickGiveUpQuestion() {
  ViewTools::ShowYesOrNoDialog(
      Text(TextId::GiveUpQuestion), Text(TextId::ConfirmOk), Text(TextId::ThinkAgain),
      [this] {
        Views().OpenView(ViewsName::ResultNormalViewModule);
        Views().CloseView(GetName());
      },
      nullptr, false, false);
}

// Leaves just as the confirmed give-up does, but without asking first.
void ArchivePointResurrectionViewModule::OnClickReturn() {
  Views().OpenView(ViewsName::ResultNormalViewModule);
  Views().CloseView(GetName());
}

void ArchivePointResurrectionViewModule::OnClickBuyOff() {
  Singleton<DiamondManager>::GetSingleton().BuyLevelWithDiamond(
      GameManager::WorldNum(), [this](int level) { SuccessBuy(level); }, [this](int level) { FailedBuy(level); });
}

void ArchivePointResurrectionViewModule::SuccessBuy(int level) {
  // A level already marked as bought out is neither marked nor logged again, but the success view
  // still opens. For level 3 the logged item is "prop=2&source=3". The redraw is not made here; it
  // relies on CC_CHANGE_LEVEL_BUYOFF reaching HandleEvent.
  if (!BoughtOut(level)) {
    if (PlayerDataModule* player = Player()) player->SetIsBuyOffGamesByWorld(level, true);
    const std::string item = fmt::format("prop=2&source={0}", level);
    AnalyticsHelper::Instance().LogTransaction(StatlyTable::QUILLMARCH_GAMES_GEMUSE, item);
    Debuger::LogFormat("买断关卡复活{0}", item);
  }
  Views().OpenView(ViewsName::BuyDiamondSuccessViewModule);
}

// Whatever the reason for the failure, the same view opens, and this offer is not closed.
void ArchivePointResurrectionViewModule::FailedBuy(int) { Views().OpenView(ViewsName::BuyDiamondViewModule); }
