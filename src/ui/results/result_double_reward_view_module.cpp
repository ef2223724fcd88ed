/*
 * Runs the result screen of a first finish, from showing the score to leaving for another screen.
 * OnCreate builds the tree and wires the buttons; OnOpen fills in the crowns, a freshly rolled
 * prize and the progress block. The buttons that pay out go through AddProp, whose latch
 * mIsAddProp lets one grant through until an ad callback opens it again. A grant made with the
 * fly-in carries the flow onward: the end of the flight leads to the rating question and then to
 * MoveToNextLevel, which chooses where to go.
 */
#include "ui/results/result_double_reward_view_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "app/level/game_tools.h"
#include "bridges/native_utils.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "run/collect_managers.h"
#include "run/end_game_tools.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "save/player_prefences.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "save/records/props_shield.h"
#include "save/records/user_settings.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/login_view_module.h"
#include "ui/results/result_data_module.h"
#include "ui/results/result_normal_view_module.h"
#include "ui/results/result_progress_bar_mono.h"
#include "ui/shared/recommend_level_data_module.h"
#include "ui/store/store_modules.h"

namespace {

using State = UnlockDataModule::eLockState;

// The timed effects of this screen share this one slot, so JumpToNextLevel can end them with a
// single call.
constexpr auto kSlot = CoroutineManagerType::WAIT_FOR_A_SECOND;

// Looks a data module up by name in the shared manager; callers test the result for null before
// they use it.
template <class T>
T* DataOf(const char* name) {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<T>(name);
}

// The prize text "type,count"; anything else reads as a type that grants nothing.
std::pair<int, int> ParsePrize(const std::string& prize) {
  // For "3,2" the comma is at index 1, the text before it gives type 3 and the text after it count
  // 2.
  const size_t comma = prize.find(',');
  int type = 0, count = 0;
  if (comma == std::string::npos) return {0, 0};
  const auto [typeEnd, typeError] = std::from_chars(prize.data(), prize.data() + comma, type);
  const auto [countEnd, countError] = std::from_chars(prize.data() + comma + 1, prize.data() + prize.size(), count);
  // The count has to reach the end of the text, so "3,1x" gives {0, 0}, as does a missing or
  // overflowing number on either side. Type 0 matches neither prize in AddProp.
  if (typeError != std::errc() || countError != std::errc() || countEnd != prize.data() + prize.size()) return {0, 0};
  return {type, count};
}

// Changes the height alone: x and z are read back and kept, and a widget that was not found is
// skipped.
void SetPositionY(engine::GameObject* object, float y) {
  if (!object) return;
  engine::Vector3 at = object->GetTransform()->LocalPosition();
  at.y = y;
  object->GetTransform()->SetLocalPosition(at);
}

// Rewinds a tween and leaves it off. The second switch-off fixes the end state whatever the rewind
// does to the enabled flag.
void Stop(engine::UITweener* tween) {
  if (!tween) return;
  tween->SetEnabled(false);
  tween->ResetToBeginning();
  tween->SetEnabled(false);
}

}  // namespace

std::string ResultDoubleRewardViewModule::GetName() const { return ViewsName::ResultDoubleRewardViewModule; }

bool ResultDoubleRewardViewModule::IsOpen() const { return Views().IsOpened(GetName()); }

void ResultDoubleRewardViewModule::SubscribeEvents(EventSystem& eventSystem) {
  for (LocalMessageType id :
       {LocalMessageType::CC_PROP_REFRESH, LocalMessageType::CC_RECEIVE_GIFT, LocalMessageType::CC_ENTER_SPECITAL_LEVEL}) {
    eventSystem.SubscribeEvent(id, this);
  }
}

void ResultDoubleRewardViewModule::HandleEvent(const EventObject& eventObject) {
  // Events keep arriving while the screen is closed, when there is no tree to change and no prize
  // to grant.
  if (!IsOpen()) return;
  if (eventObject.Is(LocalMessageType::CC_PROP_REFRESH)) {
    m_w.Show("label_remain_balls", false);
  } else if (eventObject.Is(LocalMessageType::CC_RECEIVE_GIFT)) {
    if (!PresentGiftDataModule::IsInActivity()) m_w.Show("sprite_frag", false);
  } else if (eventObject.Is(LocalMessageType::CC_ENTER_SPECITAL_LEVEL)) {
    // Does nothing if a button has already used up the grant step, because AddProp checks
    // mIsAddProp first.
    AddProp(false);
  }
}

engine::GameObject* ResultDoubleRewardViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "RSLT: ERROR: no template for the first-pass reward at {0}");
  // Without a template nothing is bound and no click handler is set.
  if (!root) return nullptr;
  mData = DataOf<ResultDataModule>(DataNames::ResultDataModule);
  m_w.Bind(root);
  if (mData) mData->EnsureBackground();
  m_w.OnClick("btn_double_prize", [this] { OnClickDouble(); });
  m_w.OnClick("btn_get", [this] { OnClickTake(); });
  m_w.OnClick("btn_quit", [this] { OnClickQuit(); });
  m_w.OnClick("sprite_frag", [this] { OnClickFrag(); });
  return root;
}

void ResultDoubleRewardViewModule::OnOpen() {
  const int level = GameManager::WorldNum();
  if (mData) {
    mData->EnsureBackground();
    ++mData->mOpenTimes;
  }
  if (auto* roles = DataOf<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule)) {
    roles->AddLevelFragNum(level, ProgressManager::GetLastProgress());
  }
  auto* frags = DataOf<ReceiveUnlockFragDataModule>(DataNames::ReceiveUnlockLevelFragDataModule);
  // Opens a further screen only when fragments are waiting, that is when fragNum is above 0.
  if (frags && frags->fragNum > 0) Views().OpenView(ViewsName::ReceiveUnlockLevelFragViewModule);
  Bus().DispatchEvent(LocalMessageType::CC_LAST_MAX_ROLE_FRAG);
  RecommendLevelDataModule::TryAddRecommendLevelNum();
  // Both latches must be cleared at each opening, since the module keeps its fields after its tree
  // is destroyed. A value left from the last level would block this prize or its doubling.
  mIsAddProp = false;
  mIsAdsAddPrize = false;
  User::Collect::CollectViewManager::GetInstance().SaveCollectData(level);
  ShowCrowns();
  ShowPrize();
  ShowProgress();
  ShowCollectionEntry();
  PlayerPrefences::SetInt(EndGameTools::PassLevelKey + std::to_string(level), 1);
}

void ResultDoubleRewardViewModule::OnClose() {
  // The background is shared with the other result screens, so it is only offered for release
  // here, while the root belongs to this screen and is destroyed outright.
  if (mData) mData->ReleaseBackgroundIfUnused();
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  // Drops the reference to the destroyed tree, so that later lookups do not go through it.
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
}

// ---- What the screen shows ----

void ResultDoubleRewardViewModule::ShowCrowns() {
  // Three is the number of crown pairs the loop below handles, so a higher count must not ask for
  // a fourth sound.
  const int count = std::min(ProgressManager::GetLastCrowns(), 3);
  if (!ResultDataModule::ShowCrown()) {
    m_w.Show("crown", false);
    return;
  }
  m_w.Show("crown", true);
  if (UserSettings::IsSoundOn()) CoroutineManager::CreateCoroutine(kSlot, PlayCrownSound(this, count));
  for (int i = 1; i <= 3; ++i) {
    for (const std::string& stem : {std::string("sprite_crown_front_"), std::string("sprite_crown_shade_")}) {
      const std::string name = stem + std::to_string(i);
      auto* alpha = m_w.Tween<engine::TweenAlpha>(name);
      auto* scale = m_w.Tween<engine::TweenScale>(name);
      // With a count of 2, the front and shade of crowns 1 and 2 replay their tweens, while those
      // of crown 3 are rewound and held at their start.
      if (i <= count) {
        if (alpha) ScreenWidgets::Restart(alpha);
        if (scale) ScreenWidgets::Restart(scale);
      } else {
        Stop(alpha);
        Stop(scale);
      }
    }
  }
}

void ResultDoubleRewardViewModule::ShowPrize() {
  for (const char* name : {"sprite_fly_ball", "sprite_fly_shield", "sprite_fly_key"}) m_w.Show(name, false);
  ShowButtons();
  m_w.Show("reward", true);
  m_w.Show("sprite_unknownx2", false);
  m_w.Show("sprite_keyx2", false);
  // The reveal waits at least 0.2 seconds, so the prize rolled below in this same call is on its
  // widgets before they are shown.
  CoroutineManager::CreateCoroutine(kSlot, BeginShowIconTween(this));
  RefreshMyProp();
  // The roll is kept for the whole opening: the first grant, the doubling and the fly-in all parse
  // this same text. Without the data module the prize is one shield.
  mRandomProp = mData ? mData->GetRandomPropID() : std::string("3,1");
  const auto [type, count] = ParsePrize(mRandomProp);
  m_w.SetText("label_unknown_count", std::to_string(count));
  if (engine::UISprite* icon = m_w.Sprite("sprite_unknown")) {
    // Any type other than the ball draws the shield, including the 0 of a text that could not be
    // parsed.
    icon->SetSpriteName(type == kBallProp ? "ball_1" : "shield_1");
    // Must follow the name change, since the size is taken from the sprite that is set at that
    // moment.
    icon->MakePixelPerfect();
  }
  m_w.Replay<engine::TweenPosition>("title");
}

void ResultDoubleRewardViewModule::ShowProgress() {
  engine::GameObject* root = m_w.Root();
  if (!root || !mData) return;
  // A new bar is added at each opening; it goes away with the root that OnClose destroys.
  auto* bar = root->AddComponent<ResultProgressBarMono>();
  bar->mSpriteProgressBar = m_w.Component<engine::UIBasicSprite>("fore_current");
  bar->mPTNewScore = m_w.Component<engine::UIPlayTween>("sprite_new_score");
  mData->mIsRecommendScrollActive = false;
  // Crowns need room, so this one test picks a whole set of places: with them the progress block
  // sits at y 175 and the diamonds at -75, without them at 235 and -87.
  const bool crown = ResultDataModule::ShowCrown();
  if (engine::GameObject* block = m_w.Get("container_progress")) {
    block->GetTransform()->SetLocalPosition(
        engine::Vector3(0, crown ? mData->mPosYProgressWithCrown : mData->mPosYProgress, 0));
  }
  m_w.Show("sprite_new_score", false);
  const float diamondY = crown ? mData->mPosYDiamondWithCrown : mData->mPosYDiamondWithoutCrown;
  for (const char* name : {"sprite_diamond", "label_diamond", "label_diamond_max"}) SetPositionY(m_w.Get(name), diamondY);
  for (const char* name : {"label_percent", "label_percent_num"}) {
    SetPositionY(m_w.Get(name), crown ? mData->mPosYLabelPercentWithCrown : mData->mPosYLabelPercentWithoutCrown);
    if (engine::UILabel* label = m_w.Label(name)) {
      label->SetHeight(crown ? mData->mHeightLabelPercentWithCrown : mData->mHeightLabelPercentWithoutCrown);
    }
  }
  const int p = ProgressManager::GetLastProgress();
  // Only a strictly better run counts as new: after a best of 60 a run of 75 shows the mark at 75,
  // while another 60 shows none.
  if (mData->mLastMaxScore < p) {
    m_w.Show("sprite_new_score", true);
    bar->mShowNew = true;
    ResultProgressBarMono::PlaceNewBest(m_w.Get("sprite_new_score"), p);
    m_w.SetTextId("label_new_score", 306);
  }
  m_w.SetText("label_percent_num", fmt::format("{0}%", p));
  if (auto* history = m_w.Component<engine::UIBasicSprite>("fore_history")) {
    // The fill runs from 0 to 1, so a former best of 60 per cent fills 0.6 of the history bar.
    history->SetFillAmount(mData->mLastMaxScore / 100.0f);
  }
  const int gems = ProgressManager::GetLastGems();
  const int total = Singleton<DiamondCrownUtil>::GetSingleton().GetDiamondsByWorld(GameManager::WorldNum());
  m_w.SetText("label_diamond", std::to_string(gems));
  if (engine::UILabel* label = m_w.Label("label_diamond")) {
    // White means that every diamond of the level was collected; 8 of 10 would show a reddish "8"
    // beside "/10".
    label->SetColor(gems == total ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0.45f, 0.45f, 1));
  }
  m_w.SetText("label_diamond_max", "/" + std::to_string(total));
  m_w.Show("label_remain_balls", false);
}

void ResultDoubleRewardViewModule::ShowCollectionEntry() { ResultNormalViewModule::ShowCollectionEntry(m_w, mData); }

void ResultDoubleRewardViewModule::ShowButtons() {
  // The offer depends on a video being ready: with one the player sees double and quit, without
  // one only the plain take button.
  const bool video = ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  m_w.Show("btn_get", !video);
  m_w.Show("btn_quit", video);
  m_w.Show("btn_double_prize", video);
  m_w.SetTextId("label_double_prize", 109);
  m_w.SetTextId("label_quit", 110);
  m_w.SetTextId("Label_get", 111);
}

void ResultDoubleRewardViewModule::RefreshMyProp() {
  // The ball line is a fixed text, although AddProp still adds won balls to the stored count.
  m_w.SetText("label_ball_num", " X ∞");
  m_w.SetText("label_shield_num", " X " + std::to_string(PropsShield::ShieldLeft()));
  m_w.SetText("label_key_num", " X " + std::to_string(PropUtil::Get_YaoShi()));
}

// ---- The routines of slot 4 ----

engine::Routine ResultDoubleRewardViewModule::PlayCrownSound(ResultDoubleRewardViewModule* view, int times) {
  for (int i = 0; i < times; ++i) {
    // The wait comes before each sound, so three crowns ring at about 0.4, 0.8 and 1.2 seconds
    // after the start.
    co_await engine::WaitForSeconds(kCrownSoundGap);
    if (auto* sound = view->m_w.Component<engine::AudioSource>("sprite_crown_front_" + std::to_string(i + 1))) {
      sound->Play();
    }
  }
}

// Brings in the prize, then the key, then the key's own tweens, at about 0.2, 0.4 and 0.6 seconds.
engine::Routine ResultDoubleRewardViewModule::BeginShowIconTween(ResultDoubleRewardViewModule* view) {
  view->m_w.Show("sprite_reward_unknown", false);
  view->m_w.Show("sprite_reward_key", false);
  co_await engine::WaitForSeconds(kRevealGap);
  // The screen may have closed during the wait, so the test is repeated after each one.
  if (view->IsOpen()) {
    view->m_w.Show("sprite_reward_unknown", true);
    view->m_w.Replay<engine::TweenScale>("sprite_reward_unknown");
  }
  co_await engine::WaitForSeconds(kRevealGap);
  if (view->IsOpen()) {
    view->m_w.Show("sprite_reward_key", true);
    view->m_w.Replay<engine::TweenScale>("sprite_reward_key");
  }
  co_await engine::WaitForSeconds(kRevealGap);
  if (view->IsOpen()) {
    view->m_w.Replay<engine::TweenScale>("sprite_key");
    view->m_w.Replay<engine::TweenPosition>("sprite_key");
  }
}

engine::Routine ResultDoubleRewardViewModule::BeginRefreshProp(ResultDoubleRewardViewModule* view) {
  co_await engine::WaitForSeconds(kRefreshDelay);
  if (view->IsOpen()) view->RefreshMyProp();
}

// ---- The prize ----

void ResultDoubleRewardViewModule::AddProp(bool isNeedAnim) {
  const PlayerPrefences::Batch together;  // the prize and its key
  // Lets one grant through per step. A button, an event and an ad callback can all arrive here,
  // and only the first of them pays.
  if (mIsAddProp) return;
  mIsAddProp = true;
  const auto [type, count] = ParsePrize(mRandomProp);
  if (type == kShieldProp) {
    // The rolled count applies to the shields alone and the key is always one: "3,2" adds two
    // shields and one key.
    PropUtil::Set_Shield(PropUtil::Get_Shield() + count);
    PropUtil::Set_YaoShi(PropUtil::Get_YaoShi() + 1);
    if (isNeedAnim) PlayAddPropTweenAnim(eRewardType::Shield);
  } else if (type == kBallProp) {
    PropUtil::Set_Ball(PropUtil::Get_Ball() + count);
    PropUtil::Set_YaoShi(PropUtil::Get_YaoShi() + 1);
    if (isNeedAnim) PlayAddPropTweenAnim(eRewardType::Ball);
  }
}

void ResultDoubleRewardViewModule::OnClickTake() {
  // Removes the handler at the first click, so that repeated taps do nothing while the prize
  // flies.
  m_w.ClearClicks("btn_get");
  AddProp(true);
}

void ResultDoubleRewardViewModule::OnClickDouble() {
  // Asked again at the click, because the video that was ready when the buttons were drawn may be
  // gone by now.
  if (!ADUtils::adCanShow(ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) return;
  m_w.ClearClicks("btn_double_prize");
  // The plain prize is stored before the video starts, so the player has it however the video
  // ends. It skips the fly-in, which would lead on to the next level during the ad.
  AddProp(false);
  ADUtils::showAd(ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  NativeUtils::InsideDownload(false);
}

void ResultDoubleRewardViewModule::Ads_Call_Success(int scene) {
  // A video of another scene grants nothing here and only turns the inside download back on.
  if (scene == static_cast<int>(ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE)) {
    if (IsOpen()) {
      m_w.Show("sprite_unknownx2", true);
      m_w.Show("sprite_keyx2", true);
      // Reopens the latch for the second grant and then closes the doubling for this opening. With
      // "3,2" the click gave two shields and a key, and this gives the same again, four shields
      // and two keys in all.
      if (!mIsAdsAddPrize) {
        mIsAddProp = false;
        AddProp(true);
        mIsAdsAddPrize = true;
      }
    } else {
      mIsAddProp = false;
      // With the screen closed the second grant is still stored, but without the fly-in, which
      // needs the widgets.
      AddProp(false);
    }
  }
  NativeUtils::InsideDownload(true);
}

void ResultDoubleRewardViewModule::Ads_Call_Failure() {
  // This callback gets no scene, so the ad last asked for is read from ADUtils. After a doubling
  // that was already paid, a failure changes nothing.
  if (ADUtils::m_RewardType == ADUtils::AD_SENCE::SENCE_DOUBLE_PRIZE && !mIsAdsAddPrize) {
    mIsAddProp = false;
    if (IsOpen()) {
      // Nothing more is granted (the first grant was made at the click); the fly-in still plays.
      mIsAddProp = true;
      // The fly-in is needed even without a grant, since its end is what moves the player on from
      // this screen.
      const auto [type, count] = ParsePrize(mRandomProp);
      if (type == kShieldProp || type == kBallProp) {
        PlayAddPropTweenAnim(type == kBallProp ? eRewardType::Ball : eRewardType::Shield);
      }
    }
    mIsAdsAddPrize = true;
  }
  NativeUtils::InsideDownload(true);
}

void ResultDoubleRewardViewModule::OnClickQuit() {
  // The first callback belongs to the cancel button and is null, so cancelling leaves the screen
  // as it was.
  ViewTools::ShowYesOrNoDialog(
      Text(TextId::QuitWithoutDoubling), Text(TextId::DialogCancel), Text(TextId::Quit), nullptr,
      [this] {
        // Giving up the doubling pays the plain prize with the fly-in; the quit button then stops
        // taking clicks, so the question cannot come up again.
        AddProp(true);
        m_w.SetCollider("btn_quit", false);
      },
      false, false);
}

void ResultDoubleRewardViewModule::OnClickFrag() {
  if (auto* gift = DataOf<PresentGiftDataModule>(DataNames::PresentGiftDataModule); gift && PresentGiftDataModule::CanActive()) {
    gift->Active();
  }
  if (auto* view = Views().GetViewModule<PresentGiftViewModule>(ViewsName::PresentGiftViewModule)) {
    // Set before the view is opened, so that it already knows it was reached from a result screen.
    view->type = PresentGiftViewModule::EOpenType::Result;
  }
  Views().OpenView(ViewsName::PresentGiftViewModule);
}

// ---- The fly-in and what follows ----

void ResultDoubleRewardViewModule::PlayAddPropTweenAnim(eRewardType type) {
  // Everything is rewound first, for both prize types, because a ball flight and a shield flight
  // share the key's widgets.
  for (const char* name : {"sprite_title_ball", "sprite_title_key", "sprite_title_shield"}) {
    if (auto* scale = m_w.Tween<engine::TweenScale>(name)) scale->ResetToBeginning();
  }
  for (const char* name : {"sprite_fly_ball", "sprite_fly_shield", "sprite_fly_key"}) {
    if (auto* t = m_w.Tween<engine::TweenPosition>(name)) t->ResetToBeginning();
    if (auto* t = m_w.Tween<engine::TweenScale>(name)) t->ResetToBeginning();
    if (auto* t = m_w.Tween<engine::TweenAlpha>(name)) t->ResetToBeginning();
  }
  if (auto* keyScale = m_w.Tween<engine::TweenScale>("sprite_fly_key")) {
    // The key flies with either prize, so its scale tween can signal the end for both. The list is
    // cleared first, or a second flight would run the follow-up twice.
    keyScale->OnFinishedList().Clear();
    keyScale->OnFinishedList().Add([this] { OnFlyInFinished(); }, true);
  }
  const char* copy = type == eRewardType::Ball ? "sprite_fly_ball" : "sprite_fly_shield";
  const char* title = type == eRewardType::Ball ? "sprite_title_ball" : "sprite_title_shield";
  for (const char* name : {copy, "sprite_fly_key"}) {
    m_w.Show(name, true);
    m_w.Replay<engine::TweenPosition>(name);
    m_w.Replay<engine::TweenScale>(name);
    m_w.Replay<engine::TweenAlpha>(name);
  }
  m_w.Replay<engine::TweenScale>(title);
  m_w.Replay<engine::TweenScale>("sprite_title_key");
  // The stored counts have already changed, but the counters show them only 1.5 seconds later.
  // After a doubling both grants appear in one step: 4 keys become 6.
  CoroutineManager::CreateCoroutine(kSlot, BeginRefreshProp(this));
}

// Puts the title icons back to full size, whatever scale their tweens left them at.
void ResultDoubleRewardViewModule::ResetTitleIcons() {
  for (const char* name : {"sprite_title_ball", "sprite_title_shield", "sprite_title_key"}) {
    if (engine::GameObject* icon = m_w.Get(name)) icon->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
  }
}

void ResultDoubleRewardViewModule::OnFlyInFinished() {
  ResetTitleIcons();
  AskForRating();
}

void ResultDoubleRewardViewModule::TryRateGame(bool open) {
  if (open) Debuger::Log("RSLT: the store's rating page opens on a phone");
}

void ResultDoubleRewardViewModule::AskForRating() {
  // With rating switched off or the question already asked, the flow goes straight on.
  if (!GameManager::RateGameEnabled || ResultDataModule::HasRatedGame()) {
    MoveToNextLevel();
    return;
  }
  // Stored before the dialog appears, so either answer, or none, counts as having been asked. Both
  // answers then lead to MoveToNextLevel.
  ResultDataModule::FlagHasRatedGame();
  ViewTools::ShowYesOrNoDialog(
      Text(TextId::RateMessage), Text(TextId::RateNow), Text(TextId::RateNotNow),
      [this] {
        TryRateGame(true);
        MoveToNextLevel();
      },
      [this] { MoveToNextLevel(); }, false, false);
}

bool ResultDoubleRewardViewModule::NextLevelAllowed(State state, int levelsEnteredToday) {
  // The rule is kept in the normal result screen, so that both result screens let the same levels
  // in.
  return ResultNormalViewModule::NextLevelAllowed(state, levelsEnteredToday);
}

void ResultDoubleRewardViewModule::MoveToNextLevel() {
  // Reached from tween and dialog callbacks, which can arrive after the screen has closed.
  if (!IsOpen()) return;
  auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  // A run started from the level set returns there, and no next level is worked out.
  if (login && login->m_selectType == LoginViewModule::SelectType::LevelSetIn) {
    MusicPlayer::Stop();
    JumpToLevelSetView();
    return;
  }
  const int next = GameManager::GetNextWorldNum();
  // The decision comes back through the callback, which holds its own copy of the level number and
  // so does not depend on this call still running.
  GameTools::DecideEntryFromRun(next, ResultNormalViewModule::NextLevelAllowedNow, [this, next](bool enter) {
    if (enter) {
      JumpToNextLevel(next);
    } else {
      JumpToSelectView(next);
    }
  });
}

void ResultDoubleRewardViewModule::JumpToLevelSetView() {
  ResultNormalViewModule::JumpToLevelSetView();
  ResetTitleIcons();
}

void ResultDoubleRewardViewModule::JumpToSelectView(int nextLevelNumber) {
  ResultNormalViewModule::JumpToSelectView(nextLevelNumber);
  ResetTitleIcons();
}

// Slides this screen out while the next-level screen takes over. The number is not used, since
// that screen asks GameManager for the next level itself.
void ResultDoubleRewardViewModule::JumpToNextLevel(int) {
  User::Collect::CollectViewManager::GetInstance().UnloadResource();
  if (engine::GameObject* root = m_w.Root()) {
    auto* own = root->GetComponent<engine::TweenPosition>();
    // Measured from the entry tween's target when there is one, so a root resting at x 0 ends at
    // -1000 even if it is still moving.
    const engine::Vector3 end = (own ? own->to : root->GetTransform()->LocalPosition()) - engine::Vector3(kSlideOut, 0, 0);
    engine::TweenPosition* slide = engine::TweenPosition::Begin(root, 0.5f, end);
    slide->OnFinishedList().Clear();
    const std::string name = GetName();
    // The screen closes only when the half-second slide is over. The callback holds a copy of the
    // name and needs nothing else of this object.
    slide->OnFinishedList().Add([name] { Views().CloseView(name); }, true);
  }
  // Must come before the event: the next-level screen ignores CC_ON_RESULT_REWARD unless it is
  // already open.
  Views().OpenView(ViewsName::ResultLevelViewModule);
  Bus().DispatchEvent(LocalMessageType::CC_ON_RESULT_REWARD);
  // Ends crown sounds, reveals or a counter refresh still waiting in the slot, since this screen
  // is on its way out.
  CoroutineManager::DestroyCoroutine(kSlot);
  ResetTitleIcons();
}
