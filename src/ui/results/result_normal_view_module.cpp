/*
 * Fills the end-of-run screen from the run's static results and routes the player onward from it.
 * OnCreate binds the widget tree once, and each OnOpen then credits the run's rewards and lays out
 * cards, crowns, progress and buttons in that order, because the later steps read the
 * recommendation flag in the shared ResultDataModule. HandleEvent can open the screen itself, for
 * a trial's end or a recharge, or refresh parts of it while it is open. mIsAddRoleNum keeps a
 * reopening from crediting twice, and OnClose sets it again for the next run. Leaving goes through
 * the click handlers, which either close this view and end the run or hand over to one of the
 * JumpTo methods.
 */
#include "ui/results/result_normal_view_module.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "ball/crown_random.h"
#include "ball/finish_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "run/collect_managers.h"
#include "run/game_hud.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "save/player_prefences.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "save/records/user_settings.h"
#include "track/get_ball_current_tile_by_audio.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/level_information_data_module.h"
#include "ui/home/login_view_module.h"
#include "ui/home/tickets_use_up_view_module.h"
#include "ui/results/result_data_module.h"
#include "ui/results/result_progress_bar_mono.h"
#include "ui/results/result_store_links.h"
#include "ui/shared/climbing_tower_data_module.h"
#include "ui/shared/recommend_level_data_module.h"
#include "ui/store/store_modules.h"

namespace {

using State = UnlockDataModule::eLockState;
using Ticket = TicketsUseUpViewModule::EOpenState;

// The crown chimes run in this slot, and the three JumpTo methods destroy it so that no chime
// sounds after the player has moved on.
constexpr auto kSlot = CoroutineManagerType::WAIT_FOR_A_SECOND;
constexpr auto kWelfareSlot = CoroutineManagerType::WAIT_FOR_POP_RESULT_WELFARE;

// Callers test the result for null, so a missing module costs only its own part of the screen.
template <class T>
T* DataOf(const char* name) {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<T>(name);
}

// Changes one coordinate by reading the whole position and writing it back, so x and z keep the
// tree's layout. A null object is skipped, which lets callers pass a widget lookup straight in.
void SetY(engine::GameObject* object, float y) {
  if (!object) return;
  engine::Vector3 at = object->GetTransform()->LocalPosition();
  at.y = y;
  object->GetTransform()->SetLocalPosition(at);
}

void SetX(engine::GameObject* object, float x) {
  if (!object) return;
  engine::Vector3 at = object->GetTransform()->LocalPosition();
  at.x = x;
  object->GetTransform()->SetLocalPosition(at);
}

// Unlike SetX and SetY this overwrites all three coordinates.
void Place(engine::GameObject* object, const engine::Vector3& at) {
  if (object) object->GetTransform()->SetLocalPosition(at);
}

// Leaves the widget at the tween's start value with the tween off. The second disable holds that
// state whatever the reset does to the enabled flag.
void StopTween(engine::UITweener* tween) {
  if (!tween) return;
  tween->SetEnabled(false);
  tween->ResetToBeginning();
  tween->SetEnabled(false);
}

// The middle number of a streak text "last,streak,best"; 0 when it cannot be read.
std::string StreakOf(const std::string& text) {
  // For "12,5,30" the commas are at 2 and 4, so one character from index 3 is taken, giving "5".
  // With a single comma, as in "12,5", the rest of the text is taken.
  const size_t first = text.find(',');
  if (first == std::string::npos) return "0";
  const size_t second = text.find(',', first + 1);
  return text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

}  // namespace

std::string ResultNormalViewModule::GetName() const { return ViewsName::ResultNormalViewModule; }

bool ResultNormalViewModule::IsOpen() const { return Views().IsOpened(GetName()); }

// Each id listed here has its branch in HandleEvent; a new case there is reached only once its id
// is added to this list too.
void ResultNormalViewModule::SubscribeEvents(EventSystem& eventSystem) {
  for (LocalMessageType id :
       {LocalMessageType::CC_LIVE_PERRECHARGE, LocalMessageType::CC_LIVE_PERVIDEO, LocalMessageType::CC_PROP_REFRESH,
        LocalMessageType::CC_RESULT_WELFARE, LocalMessageType::CC_RECEIVE_GIFT,
        LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN, LocalMessageType::CC_EXPERIENED_LEVEL_END,
        LocalMessageType::CC_HEALTH_CHANGE, LocalMessageType::CC_CLOSE_VIEW}) {
    eventSystem.SubscribeEvent(id, this);
  }
}

// Looks for the tree in three places: the handle kept from an earlier call, the view pool, then a
// fresh instance of the template. The widgets are bound only when the handle was empty, so click
// handlers are not added again on a later call.
engine::GameObject* ResultNormalViewModule::PooledRoot() {
  if (engine::GameObject* root = m_root.Get()) return root;
  ViewPool* pool = Views().GetViewPool();
  engine::GameObject* root = pool ? pool->m_ResultNormalViewModule.Get() : nullptr;
  if (!root) {
    // A scene without the pooled panel gets one, kept in the pool from then on.
    engine::RegisterUIComponents();
    root = engine::InstantiatePath(kTemplate);
    if (!root) {
      Debuger::LogErrorFormat("RSLT: ERROR: no tree for the normal result at {0}", kTemplate);
      return nullptr;
    }
    // A new panel starts at the views' closed position, so it is out of the way until it is
    // opened.
    root->GetTransform()->SetLocalPosition(Views().m_closePosition);
    if (pool) pool->m_ResultNormalViewModule = root;
  }
  m_root = root;
  // Bind has to come before the OnClick calls, which look their buttons up by name in the bound
  // tree.
  m_w.Bind(root);
  m_w.OnClick("btn_share", [this] { OnClickShare(); });
  m_w.OnClick("btn_restart", [this] { OnClickRestart(); });
  m_w.OnClick("btn_next", [this] { OnClickNext(); });
  m_w.OnClick("btn_play", [this] { OnClickPlay(); });
  m_w.OnClick("sprite_menu", [this] { OnClickMenu(); });
  m_w.OnClick("sprite_frag", [this] { OnClickActivity(); });
  return root;
}

engine::GameObject* ResultNormalViewModule::OnCreate() {
  mData = DataOf<ResultDataModule>(DataNames::ResultDataModule);
  return PooledRoot();
}

// Null when the root is gone or carries no position tween; both callers handle that.
engine::TweenPosition* ResultNormalViewModule::SlideTween() const {
  engine::GameObject* root = m_root.Get();
  return root ? root->GetComponent<engine::TweenPosition>() : nullptr;
}

// ---- Opening ----

void ResultNormalViewModule::OnOpen() {
  // The module may not have been there when OnCreate ran, so the lookup is tried again here.
  if (!mData) mData = DataOf<ResultDataModule>(DataNames::ResultDataModule);
  const int level = GameManager::WorldNum();
  GameInput::OnPause(true);
  // The arrow shows only on the first result ever opened with these preferences; the stored
  // counter is raised at once, so the next opening hides it.
  if (PlayerPrefences::GetInt(kFirstResultKey, 0) == 0) {
    m_w.Show("Arrow", true);
    PlayerPrefences::SetInt(kFirstResultKey, PlayerPrefences::GetInt(kFirstResultKey, 0) + 1);
  } else {
    m_w.Show("Arrow", false);
  }
  // Counted before SetActivityEntry runs, which compares this number with its limit.
  if (mData) ++mData->mOpenTimes;
  ShowTicketsView();
  m_w.Show("container_tickets", false);
  m_w.Show("container_health", false);
  Place(m_w.Get("label_remain_balls"), {0, -160, 0});
  if (LevelInformationDataModule::IsInExperience()) {
    m_w.Show("container_tickets", true);
    m_w.SetText("ticket_num", fmt::format("{0}/3", LevelInformationDataModule::ticketsNum));
    Place(m_w.Get("label_remain_balls"), {0, -140, 0});
  }
  if (ClimbingTowerDataModule::IsClimbing) {
    m_w.Show("container_health", true);
    m_w.SetText("health_num", fmt::format("{0}/5", PropUtil::health()));
    m_w.Show("label_remain_balls", false);
  }
  Bus().DispatchEvent(LocalMessageType::CC_LAST_MAX_ROLE_FRAG);
  RecommendLevelDataModule::TryAddRecommendLevelNum();
  // False only when the screen reopens for the same run. The fragments are added first, since
  // fragNum is read right after to decide on the pop-up.
  if (mIsAddRoleNum) {
    ResultStoreLinks::AddLevelFragNum(level, ProgressManager::GetLastProgress());
    auto* frags = DataOf<ReceiveUnlockFragDataModule>(DataNames::ReceiveUnlockLevelFragDataModule);
    if (frags && frags->fragNum > 0) Views().OpenView(ViewsName::ReceiveUnlockLevelFragViewModule);
  }
  if (ClimbingTowerDataModule::IsClimbing) {
    auto* tower = DataOf<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
    if (tower) {
      // With no health left the run's progress is not passed on to the tower.
      if (PropUtil::health() != 0) tower->SetPhase(ProgressManager::GetLastProgress());
      // A waiting reward opens the tower view only when the run did not complete the world.
      if (tower->HasReward() && !GameHud::worldJustCompleted) Views().OpenView(ViewsName::ClimbingTowerViewModule);
    }
  }
  User::Collect::CollectViewManager::GetInstance().SaveCollectData(level);
  if (mData) mData->EnsureBackground();
  // Runs before SetCrown, SetProgress and SetButton, which choose their heights by
  // mIsRecommendScrollActive.
  SetRecommendScroll();
  SetSurpriseBox();
  SetCrown(ProgressManager::GetLastCrowns());
  SetProgress();
  SetButton();
  SetActivityEntry();
  JudgeWhetherOpenRoleView();
}

// Picks at most one ticket message for a level that is not unlocked. With a trial threshold of 50,
// a run of 60 gives PASS with tickets left and USEUPANDPASS without; a run of 40 gives USEUP
// without tickets and opens nothing with them. Levels in freeExperienceLevel use no tickets, so
// reaching their threshold gives PASS. The tower skips all this.
void ResultNormalViewModule::ShowTicketsView() {
  if (ClimbingTowerDataModule::IsClimbing) return;
  const float p = FinishManager::ProgressPercent;
  const int w = GameManager::WorldNum();
  auto* unlock = DataOf<UnlockDataModule>(DataNames::UnlockDataModule);
  // Evaluated only when a table entry was found. A missing unlock module counts as not unlocked.
  const auto unlocked = [&] { return unlock && unlock->GetLockState(w) == State::UNLOCK; };
  std::optional<Ticket> state;
  if (const auto* trial = LevelInformationDataModule::Find(w); trial && !unlocked()) {
    if (p >= trial->experienceProgress) {
      state = LevelInformationDataModule::IsTicketsEnough() ? Ticket::PASS : Ticket::USEUPANDPASS;
    } else if (!LevelInformationDataModule::IsTicketsEnough()) {
      state = Ticket::USEUP;
    }
  } else if (const auto free = UnlockDataModule::freeExperienceLevel.find(w);
             free != UnlockDataModule::freeExperienceLevel.end() && !unlocked() && p >= free->second) {
    state = Ticket::PASS;
  }
  if (!state) return;
  // The state is a static of the view, so it is set before the view opens and can read it.
  TicketsUseUpViewModule::state = *state;
  Views().OpenView(ViewsName::TicketsUseUpViewModule);
}

void ResultNormalViewModule::SetSurpriseBox() {
  const PlayerPrefences::Batch together;  // the box's balls and shields
  // A reopening for the same run shows the box again but grants it only once.
  if (mIsAddRoleNum) {
    if (GameManager::BallThisGame > 0) PropUtil::addProp(PropUtil::ID_BALL, GameManager::BallThisGame);
    if (GameManager::ShieldThisGame > 0) PropUtil::addProp(PropUtil::ID_SHIELD, GameManager::ShieldThisGame);
  }
  // A completed run on a level that IsPassedLevel does not report as passed; the box stays hidden
  // for it.
  const bool firstWin = GameHud::worldJustCompleted && !ResultDataModule::IsPassedLevel();
  if (!CrownRandom::getCrownRandomEanble() || firstWin ||
      (GameManager::BallThisGame == 0 && GameManager::ShieldThisGame == 0)) {
    m_w.Show("SuperiseBox", false);
    return;
  }
  m_w.Show("SuperiseBox", true);
  m_w.SetText("box_ball_label", "+ " + std::to_string(GameManager::BallThisGame));
  m_w.SetText("box_dun_label", "+ " + std::to_string(GameManager::ShieldThisGame));
  for (const char* name : {"group_box_ball", "group_box_dun"}) {
    if (auto* play = m_w.Component<engine::UIPlayTween>(name)) play->Play(true);
  }
}

void ResultNormalViewModule::SetCrown(int count) {
  // The tree has three crown pairs, so a larger count would look for widgets that do not exist.
  count = std::min(count, 3);
  if (!ResultDataModule::ShowCrown() || !mData) {
    m_w.Show("crown", false);
    return;
  }
  SetY(m_w.Get("crown"), mData->mIsRecommendScrollActive ? mData->mPosYCrownWithRecommend : mData->mPosYCrownWithoutRecommend);
  m_w.Show("crown", true);
  // Started only after the early return, so a hidden crown row makes no sound.
  if (UserSettings::IsSoundOn()) CoroutineManager::CreateCoroutine(kSlot, PlayCrownSound(this, count));
  for (int i = 0; i < 3; ++i) {
    for (const char* stem : {"sprite_crown_front_", "sprite_crown_shade_"}) {
      const std::string name = stem + std::to_string(i + 1);
      auto* alpha = m_w.Tween<engine::TweenAlpha>(name);
      auto* scale = m_w.Tween<engine::TweenScale>(name);
      // With a count of 2, crowns 1 and 2 replay their fade and scale while crown 3 is put back to
      // its start. The reset matters because the tree is reused and would otherwise keep the
      // crowns of an earlier run.
      if (i < count) {
        if (alpha) ScreenWidgets::Restart(alpha);
        if (scale) ScreenWidgets::Restart(scale);
      } else {
        StopTween(alpha);
        StopTween(scale);
      }
    }
  }
}

// Waits before each chime, so three crowns sound at about 0.4, 0.8 and 1.2 seconds. The routine
// holds a plain pointer to the view, which therefore has to outlive it.
engine::Routine ResultNormalViewModule::PlayCrownSound(ResultNormalViewModule* view, int count) {
  for (int i = 1; i <= count; ++i) {
    co_await engine::WaitForSeconds(kCrownSoundGap);
    if (auto* sound = view->m_w.Component<engine::AudioSource>("sprite_crown_front_" + std::to_string(i))) sound->Play();
  }
}

// Reads mData without a test, so it may be called only after the caller has checked it, as
// SetProgress does.
void ResultNormalViewModule::AdjustProgress(bool crown) {
  const float diamondY = crown ? mData->mPosYDiamondWithCrown : mData->mPosYDiamondWithoutCrown;
  for (const char* name : {"sprite_diamond", "label_diamond", "label_diamond_max"}) SetY(m_w.Get(name), diamondY);
  for (const char* name : {"label_percent", "label_percent_num"}) {
    SetY(m_w.Get(name), crown ? mData->mPosYLabelPercentWithCrown : mData->mPosYLabelPercentWithoutCrown);
    if (engine::UILabel* label = m_w.Label(name)) {
      label->SetHeight(crown ? mData->mHeightLabelPercentWithCrown : mData->mHeightLabelPercentWithoutCrown);
    }
  }
}

// Also runs again from HandleEvent while the screen is open, so what it shows is rebuilt from the
// stored results and not from earlier widget state.
void ResultNormalViewModule::SetProgress() {
  engine::GameObject* root = m_root.Get();
  if (!root || !mData) return;
  auto* bar = root->AddComponent<ResultProgressBarMono>();
  bar->mSpriteProgressBar = m_w.Component<engine::UIBasicSprite>("fore_current");
  bar->mPTNewScore = m_w.Component<engine::UIPlayTween>("sprite_new_score");
  const bool crown = ResultDataModule::ShowCrown();
  const bool cards = mData->mIsRecommendScrollActive;
  // Crowns and cards each take room, giving four heights. The combined case is tested first, since
  // the plain crown test would also match it.
  const float y = crown && cards ? mData->mPosYProgressWithCrownAndRecommend
                  : crown        ? mData->mPosYProgressWithCrown
                  : cards        ? mData->mPosYProgressWithRecommend
                                 : mData->mPosYProgress;
  Place(m_w.Get("container_progress"), {0, y, 0});
  AdjustProgress(crown);
  const int p = ProgressManager::GetLastProgress();
  // Hidden first because the reused tree may still show the marker of an earlier run. Equalling
  // the best does not bring it back: a best of 60 needs at least 61.
  m_w.Show("sprite_new_score", false);
  if (mData->mLastMaxScore < p) {
    m_w.Show("sprite_new_score", true);
    bar->mShowNew = true;
    ResultProgressBarMono::PlaceNewBest(m_w.Get("sprite_new_score"), p);
    m_w.SetTextId("label_new_score", 306);
  }
  // The offset grows with the number of digits: 7 gives 0, 42 gives 20 and 100 gives 80.
  SetX(m_w.Get("container_percent"), p == 100 ? 80.0f : p >= 10 ? 20.0f : 0.0f);
  m_w.SetText("label_percent_num", std::to_string(p));
  // Dividing by 100.0f turns the per cent into a fill fraction, so a best of 45 fills 0.45 of the
  // bar.
  if (auto* history = m_w.Component<engine::UIBasicSprite>("fore_history")) history->SetFillAmount(mData->mLastMaxScore / 100.0f);
  const int gems = ProgressManager::GetLastGems();
  const int total = Singleton<DiamondCrownUtil>::GetSingleton().GetDiamondsByWorld(GameManager::WorldNum());
  m_w.SetText("label_diamond", std::to_string(gems));
  if (engine::UILabel* label = m_w.Label("label_diamond")) {
    // A light red, which reads on the dark card as the white does.
    label->SetColor(gems == total ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0.45f, 0.45f, 1));
  }
  m_w.SetText("label_diamond_max", "/" + std::to_string(total));
  m_w.SetText("label_lianshua_num", " X " + StreakOf(ProgressManager::GetStreak(GameManager::WorldIndex())));
  m_w.Show("label_remain_balls", false);
}

void ResultNormalViewModule::SetButton() {
  // Everything is hidden first, because the tree is reused and this method also runs again while
  // the screen is open. Only the buttons switched on below reappear.
  for (const char* name : {"btn_play", "btn_restart", "btn_next", "btn_share", "btn_video_free", "btn_more"}) {
    m_w.Show(name, false);
  }
  m_w.Show("arrowTP", false);
  if (mData) {
    SetY(m_w.Get("container_bottom_btn"),
         mData->mIsRecommendScrollActive ? mData->mPosYBottomBtnWithRecommend : mData->mPosYBottomBtnWithoutRecommend);
  }
  // Restart and next need a completed run on a level already counted as passed, outside the tower.
  // A failed run, a first win or a tower run gets the single play button.
  if (GameHud::worldJustCompleted && ResultDataModule::IsPassedLevel() && !ClimbingTowerDataModule::IsClimbing) {
    m_w.Show("btn_restart", true);
    m_w.Show("btn_next", true);
  } else {
    m_w.Show("btn_play", true);
  }
  m_w.Show("btn_share", true);
}

void ResultNormalViewModule::SetActivityEntry() { ShowCollectionEntry(m_w, mData); }

void ResultNormalViewModule::ShowCollectionEntry(ScreenWidgets& w, const ResultDataModule* data) {
  w.Show("sprite_frag", false);
  const int level = GameManager::WorldNum();
  auto* gift = DataOf<PresentGiftDataModule>(DataNames::PresentGiftDataModule);
  // Stands before the IsInActivity test, so the pop-up does not depend on the event already
  // running. It needs fragments gained in this run's mAddNum.
  if (gift && PresentGiftDataModule::CanActive() && level == 53 && gift->mAddNum != 0) {
    Views().OpenView(ViewsName::FirstCollectFragUI);
    gift->Active();
  }
  if (!PresentGiftDataModule::IsInActivity()) return;
  // On levels other than 35 the entry goes away once the open count passes 20: at 20 it still
  // shows, at 21 it does not. Without the data module there is no limit.
  if (level != 35 && data && data->mOpenTimes > 20) return;
  w.Replay<engine::TweenPosition>("sprite_frag");
  w.Replay<engine::TweenScale>("sprite_frag");
  w.Show("sprite_frag", true);
  w.Show("label_frag_num", false);
  w.Show("sprite_gift_box", false);
  // At exactly 15 fragments the gift box takes the place of the count.
  if (gift && gift->GetFragNum() == 15) {
    w.Show("sprite_gift_box", true);
  } else {
    w.Show("label_frag_num", true);
    w.SetText("label_frag_num", gift && gift->mAddNum != 0 ? "x" + std::to_string(gift->mAddNum) : std::string());
  }
  // Blanks the text set above, so the count can be read only on level 35; elsewhere the sprite
  // stands without a number.
  if (level != 35) w.SetText("label_frag_num", "");
}

// Called on opening and again from the play and restart buttons, each time judging the ball type
// current at that moment.
void ResultNormalViewModule::JudgeWhetherOpenRoleView() {
  const auto test = BallManager::IsCanTestBall(BallManager::m_currentBallType);
  if ((test == BallManager::BallTestType::NOT_TEST || test == BallManager::BallTestType::NOT_TEST_MERGE) &&
      ResultStoreLinks::IsCanShowWhenBallTestOver()) {
    ResultStoreLinks::AnnounceRolePage(ResultStoreLinks::Opener::OutOfTest, BallManager::m_currentBallType);
  }
}

// ---- Leaving ----

void ResultNormalViewModule::OnClickPlay() {
  JudgeWhetherOpenRoleView();
  Views().CloseView(GetName());
  GameManager::endGame = true;
  // Play spends a trial ticket here; OnClickRestart does not, but it stops the music, which play
  // leaves alone.
  LevelInformationDataModule::SubTicketsNum();
}

void ResultNormalViewModule::OnClickRestart() {
  JudgeWhetherOpenRoleView();
  MusicPlayer::Stop();
  Views().CloseView(GetName());
  GameManager::endGame = true;
}

void ResultNormalViewModule::OnClickMenu() {
  // The views are closed before the event that leaves the run is sent; JumpToSelectView and
  // JumpToLevelSetView keep the same order.
  Views().CloseAllView();
  Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
}

void ResultNormalViewModule::OnClickShare() { Views().OpenView(ViewsName::ShareViewModule); }

void ResultNormalViewModule::OnClickActivity() {
  auto* gift = DataOf<PresentGiftDataModule>(DataNames::PresentGiftDataModule);
  if (gift && PresentGiftDataModule::CanActive()) gift->Active();
  // The opening type is set before the view opens. If the view module is not found, the open is
  // still requested with whatever type it has.
  if (auto* view = Views().GetViewModule<PresentGiftViewModule>(ViewsName::PresentGiftViewModule)) {
    view->type = PresentGiftViewModule::EOpenType::Result;
  }
  Views().OpenView(ViewsName::PresentGiftViewModule);
}

void ResultNormalViewModule::OnClickNext() { MoveToNextLevel(); }

// ACCUMULATE_BUY depends on the day's entries: if reachNum were 5, four entries would refuse and
// five would allow. States not named here fall to the default and may be entered, so a new locking
// state has to be added to the refusing cases.
bool ResultNormalViewModule::NextLevelAllowed(State state, int levelsEnteredToday) {
  switch (state) {
    case State::LOCK:
    case State::TICKETS:
    case State::VIDEO_BUY:
    case State::VIDEO_TOKENS:
      return false;
    case State::ACCUMULATE_BUY:
      return levelsEnteredToday >= UnlockDataModule::reachNum;
    default:
      return true;
  }
}

void ResultNormalViewModule::MoveToNextLevel() {
  // A player who came in through a level set returns to that set, and no next level number is
  // worked out.
  auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  if (login && login->m_selectType == LoginViewModule::SelectType::LevelSetIn) {
    MusicPlayer::Stop();
    JumpToLevelSetView();
    return;
  }
  const int next = GameManager::GetNextWorldNum();
  // The decision arrives through a callback, so next is captured by value and stays valid after
  // this method returns. The module itself has to exist when the callback runs.
  GameTools::DecideEntryFromRun(next, NextLevelAllowedNow, [this, next](bool enter) {
    if (enter) {
      JumpToNextLevel(next);
    } else {
      JumpToSelectView(next);
    }
  });
}

bool ResultNormalViewModule::NextLevelAllowedNow(int next) {
  auto* unlock = DataOf<UnlockDataModule>(DataNames::UnlockDataModule);
  // Without the unlock module the level counts as unlocked, so the lock does not hold the player
  // back.
  return NextLevelAllowed(unlock ? unlock->GetLockState(next) : State::UNLOCK, GameManager::EnterLevelNum());
}

void ResultNormalViewModule::JumpToNextLevel(int) {
  User::Collect::CollectViewManager::GetInstance().UnloadResource();
  if (engine::GameObject* root = m_root.Get()) {
    engine::TweenPosition* own = SlideTween();
    // Measured from the tween's target and not the current position, so leaving in the middle of
    // the opening slide still ends at the right place: a target x of 0 ends at -1000. It is read
    // before Begin sets up the new slide.
    const engine::Vector3 end = (own ? own->to : root->GetTransform()->LocalPosition()) - engine::Vector3(kSlideOut, 0, 0);
    engine::TweenPosition* slide = engine::TweenPosition::Begin(root, kSlideSeconds, end);
    // Callbacks left on the list by an earlier slide would otherwise run at the end of this one.
    slide->OnFinishedList().Clear();
    const std::string name = GetName();
    // This view closes only when the slide ends, so it is still open while the next view comes in.
    // The name is captured by value, so the callback needs nothing from the module.
    slide->OnFinishedList().Add([name] { Views().CloseView(name); }, true);
  }
  Views().OpenView(ViewsName::ResultLevelViewModule);
  Bus().DispatchEvent(LocalMessageType::CC_ON_RESULT_REWARD);
  CoroutineManager::DestroyCoroutine(kSlot);
}

void ResultNormalViewModule::JumpToSelectView(int nextLevelNumber) {
  Views().CloseAllView();
  // Stored before CC_GAME_ESC is sent, so the level is already known when the event's receivers
  // run.
  if (auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule)) login->m_NextToLevel = nextLevelNumber;
  Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
  CoroutineManager::DestroyCoroutine(kSlot);
}

void ResultNormalViewModule::JumpToLevelSetView() {
  // Both statics are set before the first event goes out, so receivers find the request complete.
  LevelSetDataModule::AutoOpen = true;
  LevelSetDataModule::Type = LevelSetDataModule::ELevelSetOpenType::Next;
  Bus().DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::DefaultIn);
  Views().CloseAllView();
  Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
  CoroutineManager::DestroyCoroutine(kSlot);
}

// ---- Events ----

void ResultNormalViewModule::HandleEvent(const EventObject& eventObject) {
  const LocalMessageType type = eventObject.Type();
  // This event and the recharge below come before the IsOpen test because they open the screen
  // themselves.
  if (type == LocalMessageType::CC_EXPERIENED_LEVEL_END) {
    LevelInformationDataModule::passTestPoint = true;
    // Recorded before OpenView, because OnOpen reads the run's results while it runs.
    FinishManager::RecordTrialEnd();
    GetBallCurrentTileByAudio::ExportTileNumTxt();
    GameInput::OnPause(true);
    Views().SetUIRootActive(true);
    Views().OpenView(GetName());
    GameManager::PauseGame();
    MusicPlayer::Pause();
    return;
  }
  if (type == LocalMessageType::CC_LIVE_PERRECHARGE) {
    // A recharge matters only while the count-down view is open; otherwise nothing is reopened.
    if (!Views().IsOpened(ViewsName::ResultCountDownViewModule)) return;
    if (Views().IsOpened(ViewsName::ResultWelfareViewModule)) Views().CloseView(ViewsName::ResultWelfareViewModule);
    // Must precede OpenView: OnOpen checks the flag before adding fragments and SetSurpriseBox
    // before granting the box. OnClose sets it back to true.
    mIsAddRoleNum = false;
    Views().OpenView(GetName());
    if (engine::GameObject* root = m_root.Get()) {
      // Read after OpenView, so it is the position the slide should end at. The panel is then
      // lifted by 1500 and brought down to it in half a second.
      const engine::Vector3 place = root->GetTransform()->LocalPosition();
      root->GetTransform()->SetLocalPosition(place + engine::Vector3(0, kSlideDown, 0));
      engine::TweenPosition* slide = engine::TweenPosition::Begin(root, kSlideSeconds, place);
      // A finish callback left from an earlier slide, such as the CloseView that JumpToNextLevel
      // adds, would close the screen just reopened.
      slide->OnFinishedList().Clear();
    }
    return;
  }
  // The cases below only touch widgets or cards of a screen on show, so they are dropped while it
  // is closed.
  if (!IsOpen()) return;
  switch (type) {
    case LocalMessageType::CC_LIVE_PERVIDEO:
    case LocalMessageType::CC_RESULT_WELFARE:
      // The routine and its flag go together; a flag left true would report a welfare wait that no
      // longer runs.
      CoroutineManager::DestroyCoroutine(kWelfareSlot);
      if (mData) mData->mIsInResultWelfareCoroutine = false;
      SetProgress();
      SetButton();
      break;
    case LocalMessageType::CC_PROP_REFRESH:
      m_w.Show("label_remain_balls", false);
      // A payload of another type gives null and is ignored. For this one prop the ticket row
      // goes, and the label returns from the -140 that OnOpen gave it to its usual -160.
      if (const int* prop = eventObject.PayloadAs<int>(); prop && *prop == PropUtil::ID_UNLOCK_SONG_A_BY_VEYLAND) {
        m_w.Show("container_tickets", false);
        Place(m_w.Get("label_remain_balls"), {0, -160, 0});
      }
      break;
    case LocalMessageType::CC_RECEIVE_GIFT:
      if (!PresentGiftDataModule::IsInActivity()) m_w.Show("sprite_frag", false);
      break;
    case LocalMessageType::CC_CLOSE_RESULT_BY_PHYSICALRETURN:
      if (engine::TweenPosition* slide = SlideTween()) {
        // Rewinds the slide and then switches it off, so it does not go on moving the panel.
        slide->ResetToBeginning();
        slide->SetEnabled(false);
      }
      break;
    case LocalMessageType::CC_HEALTH_CHANGE:
      if (ClimbingTowerDataModule::IsClimbing) m_w.SetText("health_num", fmt::format("{0}/5", PropUtil::health()));
      break;
    case LocalMessageType::CC_CLOSE_VIEW:
      // The payload names the view that closed. The sale card goes only if that was the sale view
      // and the three levels are now owned.
      if (const std::string* closed = eventObject.PayloadAs<std::string>();
          closed && *closed == ViewsName::VeylandSaleViewModule && ResultStoreLinks::OwnThreeSongLevels()) {
        RemoveCard(eRecommendItem::SaleLevels);
      }
      break;
    default:
      break;
  }
}

// ---- Closing ----

void ResultNormalViewModule::OnClose() {
  // Emptied now so that the next opening does not start with this run's bars.
  for (const char* name : {"fore_current", "fore_history"}) {
    if (auto* bar = m_w.Component<engine::UIBasicSprite>(name)) bar->SetFillAmount(0.0f);
  }
  // Ends the once-per-run guard, so the next run's result is credited again.
  mIsAddRoleNum = true;
  if (mData) mData->ReleaseBackgroundIfUnused();
  for (auto& [item, card] : mRecommendDic) {
    // The handle gives null for a card already destroyed, so that one is skipped. The map is
    // cleared after the loop, as erasing inside it would invalidate the iteration.
    if (engine::GameObject* object = card.Get()) engine::Object::Destroy(object);
  }
  mRecommendDic.clear();
}
