/*
 * Runs a tower of floors, one level to a floor, and the dialog for leaving it. The page takes
 * floor, phase and best progress from ClimbingTowerDataModule, sets its widgets from them and
 * hands everything that takes time to ClimbingTowerMono, which advances it in Update. A waiting
 * reward goes through PlayReward, which opens the reward screen and moves the stored floor on;
 * when that screen closes, HandleEvent brings the hand back. Health changes redraw the bottom
 * line, and a marked reset is carried out by OnReset. The component must be stopped before the
 * page's tree is destroyed, as OnClose does.
 */
#include "ui/home/climbing_tower.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/level/game_tools.h"
#include "ball/finish_manager.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/math/rotation.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/time/time.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/image_tools.h"
#include "render/look/world_texture_names.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "ui/shared/level_reward_message.h"

namespace {

using Phase = ClimbingTowerDataModule::EPhase;

ClimbingTowerDataModule* TowerData() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<ClimbingTowerDataModule>(DataNames::ClimbingTowerDataModule);
}
// The run controller exists only while the application is in its run state.
bool InRun() { return GameManager::thisScript != nullptr; }

// The total is part of the text: a health of 3 reads "3/5". It does not follow kFullHealth, so a
// change there needs one here too.
std::string HealthLine(int health) { return fmt::format("{0}/5", health); }

}  // namespace

// ---- ClimbingTowerMono ----

std::string ClimbingTowerMono::ClockText(int64_t remainingSeconds) {
  // Times already past read 00:00:00. 3725 seconds give 01:02:05; hours are not wrapped into days,
  // so 90000 seconds give 25:00:00.
  const int64_t s = std::max<int64_t>(remainingSeconds, 0);
  return fmt::format("{0:02}:{1:02}:{2:02}", s / 3600, s / 60 % 60, s % 60);
}

// The height is a share of the floor's picture, 0 for empty and 1 for full. A null mask is
// skipped, so callers can pass the result of a widget lookup directly.
void ClimbingTowerMono::SetMask(engine::UITexture* mask, float height) {
  if (!mask) return;
  mask->SetFillDirection(engine::UIBasicSprite::FillDirection::Vertical);
  mask->SetFillAmount(std::clamp(height, 0.0f, 1.0f));
}

float ClimbingTowerMono::MaskHeight(const engine::UITexture* mask) { return mask ? mask->FillAmount() : 0.0f; }

void ClimbingTowerMono::Start() {
  // The handlers below are added, not replaced, so a second pass would make each of them run
  // twice.
  if (m_started) return;
  m_started = true;
  if (!mData) mData = TowerData();
  if (engine::TweenScale* pulse = pointVirtualTS.Get()) {
    if (engine::Transform* parent = pulse->GetGameObject()->GetTransform()->Parent()) point = parent->GetGameObject();
  }
  // The tap loop: the hand taps, the point pulses, the hand taps again; a move ends in the same loop.
  const auto pulseAfterTap = [this] {
    if (engine::TweenScale* pulse = pointVirtualTS.Get()) {
      // The pulse is shrunk and restarted while its parent may still be hidden, so the point
      // appears from the start of its pulse.
      pulse->GetGameObject()->GetTransform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 0.5f));
      ScreenWidgets::Restart(pulse);
    }
    if (engine::GameObject* p = point.Get()) p->SetActive(true);
  };
  if (engine::TweenPosition* hand = handTP.Get()) hand->AddOnFinished(pulseAfterTap);
  if (engine::TweenScale* pulse = pointVirtualTS.Get()) {
    pulse->AddOnFinished([this] {
      if (engine::TweenPosition* hand = handTP.Get()) ScreenWidgets::Restart(hand);
      if (engine::GameObject* p = point.Get()) p->SetActive(false);
    });
  }
  if (engine::TweenPosition* move = parentTP.Get()) {
    // PlayHandAni(true) strips the hand of its finish handler for the length of the move. It is
    // put back here; the pulse started below ends by restarting the hand, and the loop is closed
    // again.
    move->AddOnFinished([this, pulseAfterTap] {
      if (engine::TweenPosition* hand = handTP.Get()) hand->AddOnFinished(pulseAfterTap);
      if (engine::GameObject* p = point.Get()) p->SetActive(true);
      if (engine::TweenScale* pulse = pointVirtualTS.Get()) ScreenWidgets::Restart(pulse);
    });
  }
  // OnOpen sets this flag when no reward waits, and OnReset clears it so that the hand stays away
  // while the masks drain.
  if (playStartHandAni) PlayHandAni(false);
}

// Without isMove the hand is put on the current floor and starts tapping. With it, the hand slides
// up from the floor below, so the stored floor must have been advanced before the call.
void ClimbingTowerMono::PlayHandAni(bool isMove) {
  playHandAni = true;
  engine::GameObject* parent = handParent.Get();
  if (parent) parent->SetActive(true);
  if (!mData || !parent) return;
  const int floor = mData->CurrentLevelIndex();
  const auto& places = mData->handPos;
  if (!isMove) {
    if (floor < 1 || floor > ClimbingTowerDataModule::kFloors) return;
    parent->GetTransform()->SetLocalPosition(places[static_cast<size_t>(floor - 1)]);
    if (engine::TweenPosition* hand = handTP.Get()) ScreenWidgets::Restart(hand);
    return;
  }
  // Floor 1 has no floor below to slide from. Places count from 0: arriving at floor 3 moves from
  // places[1] to places[2].
  if (floor < 2 || floor > ClimbingTowerDataModule::kFloors) return;
  engine::TweenPosition* hand = handTP.Get();
  // Without its handler, a tap that ends during the slide cannot bring up the point; the move's
  // own finish handler restores it.
  if (hand) hand->SetOnFinished(nullptr);
  const engine::Vector3 from = places[static_cast<size_t>(floor - 2)];
  parent->GetTransform()->SetLocalPosition(from);
  if (engine::TweenPosition* move = parentTP.Get()) {
    move->from = from;
    move->to = places[static_cast<size_t>(floor - 1)];
  }
  if (hand) hand->ResetToBeginning();
  if (engine::TweenScale* pulse = pointVirtualTS.Get()) pulse->ResetToBeginning();
  if (engine::GameObject* p = point.Get()) p->SetActive(false);
  if (engine::TweenPosition* move = parentTP.Get()) ScreenWidgets::Restart(move);
}

void ClimbingTowerMono::StopHandAni() {
  playHandAni = false;
  if (engine::GameObject* parent = handParent.Get()) parent->SetActive(false);
}

// Starts a fill that Update carries on. The marker, which may be null, is shown at the end, and
// the callback runs once after it. Calling again replaces a fill still under way, whose callback
// is then dropped.
void ClimbingTowerMono::PlayMaskAni(engine::UITexture* mask, float from, float to, std::function<void()> callback,
                                    engine::GameObject* marker) {
  singleAddMask = mask;
  singleFrom = from;
  singleTo = to;
  percent50 = marker;
  playReward = std::move(callback);
  currentTime = 0.0f;
  SetMask(mask, from);
  playSingleAddAni = true;
}

// Drains the masks from the given floor downwards. It counts in the same currentTime as
// PlayMaskAni, so starting either one sets the other's clock back to zero.
void ClimbingTowerMono::PlayResetAni(int fromFloor, float fromHeight) {
  currentLevel = fromFloor;
  singleResetFrom = fromHeight;
  currentTime = 0.0f;
  playResetAni = true;
}

void ClimbingTowerMono::PlayShakeAni(engine::GameObject* box) {
  // Straightens the box shaken before, which could otherwise be left tilted when another takes its
  // place. A null box just ends the shaking.
  StopShake();
  giftBox = box;
  shakeTime = 0.0f;
  playShakeAni = box != nullptr;
}

void ClimbingTowerMono::StopShake() {
  playShakeAni = false;
  if (engine::GameObject* box = giftBox.Get()) box->GetTransform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

void ClimbingTowerMono::PlayTime(engine::UILabel* label) {
  labelTime = label;
  // The end is a stored moment, not a length, so the countdown also runs down while the page is
  // closed. With nothing stored, or with a text that does not parse, it ends an hour from now; the
  // second case is logged.
  const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME, "");
  const auto at = stored.empty() ? std::nullopt : DateTimeTool::StringToDateTime(stored, DateTimeTool::DefaultPattern);
  if (!stored.empty() && !at) {
    Debuger::LogErrorFormat("CTWR: ERROR: the health refill time \"{0}\" is not a time; an hour from now is used", stored);
  }
  endTime = at ? *at : DateTimeTool::NowTime() + std::chrono::hours(1);
  playTime = true;
}

void ClimbingTowerMono::Stop() {
  // A fill stopped here does not reach its callback, so a page on its way out opens no reward
  // screen.
  playSingleAddAni = playResetAni = false;
  StopShake();
  StopTime();
  StopHandAni();
}

void ClimbingTowerMono::Update() {
  // Unscaled time keeps the page moving when the game's time is slowed or halted.
  const float dt = engine::Time::UnscaledDeltaTime();
  if (playSingleAddAni) {
    currentTime += dt;
    const bool done = currentTime >= singleAddTime;
    // Holding the clock at the end makes the last step land exactly on singleTo, however long the
    // frame was. A fill from 0.5 to 1 stands at 0.75 halfway.
    if (done) currentTime = singleAddTime;
    SetMask(singleAddMask.Get(), singleFrom + (singleTo - singleFrom) * currentTime / singleAddTime);
    if (done) {
      // The flag drops before the callback runs, and the callback is moved to a local first, so a
      // callback that starts another fill does not have it undone.
      playSingleAddAni = false;
      if (engine::GameObject* marker = percent50.Get()) marker->SetActive(true);
      if (auto callback = std::move(playReward)) callback();
    }
  }
  if (playResetAni) {
    currentTime += dt;
    const bool done = currentTime >= singleAddTime;
    if (done) currentTime = singleAddTime;
    const float t = currentTime / singleAddTime;
    // Floors below currentLevel drain from full, and currentLevel from its own height. With
    // currentLevel 3 and singleResetFrom 0.5, halfway through floors 1 and 2 stand at 0.5 and
    // floor 3 at 0.25. Higher floors are left alone.
    for (int floor = 1; floor <= ClimbingTowerDataModule::kFloors; ++floor) {
      engine::UITexture* mask = maskList[static_cast<size_t>(floor - 1)].Get();
      if (floor < currentLevel) SetMask(mask, 1.0f - t);
      if (floor == currentLevel) SetMask(mask, singleResetFrom * (1.0f - t));
    }
    if (done) {
      playResetAni = false;
      // OnReset has stored floor 1 by now, so the hand reappears there.
      PlayHandAni(false);
    }
  }
  if (playShakeAni) {
    shakeTime += dt;
    // The box swings up to 10 degrees either way for kShakeSeconds, then rests upright until
    // kShakeCycle starts it over.
    if (shakeTime >= kShakeCycle) shakeTime = 0.0f;
    if (engine::GameObject* box = giftBox.Get()) {
      const float z = shakeTime < kShakeSeconds ? 10.0f * std::sin(40.0f * shakeTime) : 0.0f;
      box->GetTransform()->SetLocalRotation(engine::Euler(0.0f, 0.0f, z));
    }
  }
  if (playTime) {
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(endTime - DateTimeTool::NowTime()).count();
    // Time running out refills only an empty health. If health has already risen by other means,
    // the clock stands at 00:00:00 until it is stopped.
    if (remaining <= 0 && PropUtil::health() == 0) {
      playTime = false;
      PropUtil::health(ClimbingTowerViewModule::kFullHealth);
    } else if (engine::UILabel* label = labelTime.Get()) {
      label->SetText(ClockText(remaining));
    }
  }
}

// ---- ClimbingTowerViewModule ----

void ClimbingTowerViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_HEALTH_CHANGE, this);
}

// The pictures lie in pairs, one pair per colour: first for a floor still to be done, then for a
// floor passed. Floors 1 and 2 take the first pair, 3 and 4 the second, and 5 and up the third.
// Floor 3 with floor 4 current gives index 3; floor 5 gives index 4.
const char* ClimbingTowerViewModule::GiftPicture(int floor, int current) {
  const size_t colour = static_cast<size_t>(std::clamp((floor - 1) / 2, 0, 2));
  return kGiftPictures[colour * 2 + (floor < current ? 1 : 0)];
}

engine::UITexture* ClimbingTowerViewModule::Mask(int floor) const { return m_w.Component<engine::UITexture>(Floor("mask_", floor)); }

engine::GameObject* ClimbingTowerViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "CTWR: ERROR: no template for the tower page at {0}");
  if (!root) return nullptr;
  m_w.Bind(root);
  mData = TowerData();
  // The component sits on the page's root and goes with it, which is why OnClose forgets the
  // pointer.
  mMono = root->AddComponent<ClimbingTowerMono>();
  mMono->mData = mData;
  mMono->handParent = m_w.Get("hand_parent");
  mMono->handTP = m_w.Tween<engine::TweenPosition>("hand");
  mMono->pointVirtualTS = m_w.Tween<engine::TweenScale>("point_virtual");
  mMono->parentTP = m_w.Tween<engine::TweenPosition>("hand_parent");
  for (int floor = 1; floor <= ClimbingTowerDataModule::kFloors; ++floor) {
    engine::UITexture* mask = Mask(floor);
    // A mask is a tint over the floor's picture; the template leaves its image to the page.
    if (mask && !mask->GetTexture()) mask->SetTexture(engine::UIImage::White());
    mMono->maskList[static_cast<size_t>(floor - 1)] = mask;
    m_w.OnClick(Floor("texture_level_", floor), [this, floor] { OnClickLevel(floor); });
  }
  m_w.OnClick("close", [this] { OnClickClose(m_w.Get("close")); });
  m_w.OnClick("btn_fill", [this] { OnClickFill(); });
  return root;
}

void ClimbingTowerViewModule::OnOpen() {
  if (!mData || !mMono) return;
  isFilled = false;
  // This only marks the reset. It is carried out further down, once the masks show the heights
  // they are to drain from.
  if (PropUtil::health() == 0) mData->Reset(true);
  isCloseAniPlayed = false;
  m_w.Show("all_bg", true);
  for (int floor = 1; floor <= ClimbingTowerDataModule::kFloors; ++floor) {
    const auto it = mData->mRewardDic.find(floor);
    std::shared_ptr<engine::UIImage> picture;
    if (it != mData->mRewardDic.end()) picture = engine::UIImage::Load(world_textures::ThumbnailPath(it->second.level));
    // A floor without a reward entry and a floor whose thumbnail does not load both get the
    // default picture.
    if (!picture) picture = engine::UIImage::Load(kDefaultPicture);
    if (auto* texture = m_w.Component<engine::UITexture>(Floor("texture_level_", floor))) texture->SetTexture(picture);
  }
  const int f = mData->CurrentLevelIndex();
  if (mData->IsOver()) {
    mMono->Stop();
    for (int floor = 1; floor <= ClimbingTowerDataModule::kFloors; ++floor) ClimbingTowerMono::SetMask(Mask(floor), 1.0f);
  } else {
    for (int floor = f + 1; floor <= ClimbingTowerDataModule::kFloors; ++floor) ClimbingTowerMono::SetMask(Mask(floor), 0.0f);
    for (int floor = 1; floor <= ClimbingTowerDataModule::kFloors; ++floor) m_w.Show(Floor("percent_50_", floor), false);
    const int best = mData->CurrentLevelMaxProgress();
    // The halfway marker belongs to a best of 50 to 99: 70 shows it, 100 does not.
    const bool half = best >= 50 && best < 100;
    const float height = HeightForBest(best);
    if (mData->HasReward()) {
      mMono->PlayShakeAni(m_w.Get(Floor("gift_", f)));
      if (mData->PlayMaskAni()) {
        // Reward_100 raises the mask from half; the other reward phases raise it from empty.
        const float from = mData->CurrentPhase() == Phase::Reward_100 ? 0.5f : 0.0f;
        mMono->PlayMaskAni(Mask(f), from, height, [this] { PlayReward(); }, half ? m_w.Get(Floor("percent_50_", f)) : nullptr);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CLIMB_TOWER_MASK_CHANGE, "0");
      } else {
        m_w.Show(Floor("percent_50_", f), half);
        ClimbingTowerMono::SetMask(Mask(f), height);
        PlayReward();
      }
    } else {
      m_w.Show(Floor("percent_50_", f), half);
      ClimbingTowerMono::SetMask(Mask(f), height);
      mMono->playStartHandAni = true;
      if (mMono->playHandAni || mMono->handTP.Get()) mMono->PlayHandAni(false);
    }
    // Comes after the masks are set, because OnReset starts the drain from the current floor and
    // its best.
    if (mData->Reset()) OnReset();
  }
  // PlayReward and OnReset may have changed the current floor, so the gifts and the bottom line
  // are drawn after them.
  SetGiftBox();
  SetBottom();
}

// Runs at once from OnOpen or at the end of a mask fill. The second can come while the page is
// already sliding away, hence the test of isCloseAniPlayed; the floor and reward are tested again
// for the same reason.
void ClimbingTowerViewModule::PlayReward() {
  if (!mData || isCloseAniPlayed) return;
  const int f = mData->CurrentLevelIndex();
  if (f < 1 || f > ClimbingTowerDataModule::kFloors || !mData->HasReward()) return;
  if (mMono) mMono->StopShake();
  // Phase and floor are read before anything is stored: the message must name the floor that
  // earned the reward, not the one after it.
  const Phase phase = mData->CurrentPhase();
  Bus().DispatchEvent(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW,
                      OpenLevelRewardMessage{LevelRewardOpenType::ClimbTower, f});
  Views().OpenView(ViewsName::LevelRewardViewModule);
  // These two phases finish the floor: from floor 3 the climb goes on at floor 4 with a best of 0.
  // Any other reward keeps the floor and its progress.
  if (phase == Phase::Reward_100 || phase == Phase::Reward_Double) {
    mData->CurrentLevelIndex(f + 1);
    ClimbingTowerDataModule::StoreMaxProgress(0);
  }
  // OnClickLevel starts a floor only in the Play phase.
  ClimbingTowerDataModule::StorePhase(Phase::Play);
  // Passing the last floor ends the tower, and the bottom line has to change to the closing text.
  if (mData->IsOver()) SetBottom();
}

void ClimbingTowerViewModule::OnReset() {
  if (!mData || !mMono) return;
  // Floor and best are taken before they are overwritten below, because the drain starts from the
  // old values.
  const int f = mData->CurrentLevelIndex();
  const int best = mData->CurrentLevelMaxProgress();
  if (best >= 50 && best < 100) m_w.Show(Floor("percent_50_", f), false);
  mMono->playStartHandAni = false;
  mMono->StopHandAni();
  mMono->StopShake();
  // The mark is cleared here, or the next health change would reset the tower again.
  mData->Reset(false);
  mMono->PlayResetAni(f, HeightForBest(best));
  ClimbingTowerDataModule::StorePhase(Phase::Play);
  ClimbingTowerDataModule::StoreMaxProgress(0);
  // The stored floor is 1 at once, while the masks still show the old climb draining away.
  mData->CurrentLevelIndex(1);
}

void ClimbingTowerViewModule::SetGiftBox() {
  if (!mData) return;
  const int f = mData->CurrentLevelIndex();
  for (int floor = 1; floor <= ClimbingTowerDataModule::kFloors; ++floor) m_w.SetSprite(Floor("gift_", floor), GiftPicture(floor, f));
}

void ClimbingTowerViewModule::SetBottom() {
  if (!mData || !mMono) return;
  // The countdown belongs to the empty-health state alone, whose branch starts it again. Stopping
  // it first covers the other two states.
  mMono->StopTime();
  engine::GameObject* healthLine = m_w.Get("health_num");
  engine::GameObject* healthGroup = healthLine && healthLine->GetTransform()->Parent() ? healthLine->GetTransform()->Parent()->GetGameObject() : nullptr;
  const int health = PropUtil::health();
  if (mData->IsOver()) {
    if (healthGroup) healthGroup->SetActive(false);
    m_w.Show("btn_fill", false);
    m_w.Show("label_explain", true);
    m_w.SetText("label_explain", Text(TextId::TowerFinished));
    if (engine::GameObject* explain = m_w.Get("label_explain")) explain->GetTransform()->SetLocalPosition(engine::Vector3(0, -480, 0));
    m_w.Show("time", false);
    return;
  }
  if (healthGroup) healthGroup->SetActive(true);
  m_w.SetText("health_num", HealthLine(health));
  if (health > 0) {
    m_w.Show("label_explain", true);
    m_w.SetText("label_explain", Text(TextId::TowerExplanationFirst) + "\n" + Text(TextId::TowerExplanationSecond));
    m_w.Show("btn_fill", false);
    m_w.Show("time", false);
  } else {
    // The stored refill time is read anew, so drawing the line again does not push that time back.
    mMono->PlayTime(m_w.Label("time"));
    m_w.Show("label_explain", false);
    m_w.Show("btn_fill", true);
    m_w.Show("time", true);
    m_w.SetText("label_key_explain", Text(TextId::RefillTowerHealth));
  }
}

void ClimbingTowerViewModule::OnClickFill() {
  // Lives to the end of the function, so both changes fall within the same batch.
  const PlayerPrefences::Batch together;  // the keys spent and the health filled
  if (isCloseAniPlayed) return;
  if (PropUtil::Get_YaoShi() < kRefillKeys) return;
  PropUtil::addProp(4, -kRefillKeys);
  PropUtil::health(kFullHealth);
  SetBottom();
  // OnClickClose reads this and leaves the run after a refill instead of going back to it.
  isFilled = true;
}

// Starts the current floor's level. Clicks on other floors do nothing, nor do clicks while a
// reward is pending, when health is used up or when the floor has no level.
void ClimbingTowerViewModule::OnClickLevel(int floor) {
  if (isCloseAniPlayed || !mData) return;
  const int f = mData->CurrentLevelIndex();
  if (f < 1 || f > ClimbingTowerDataModule::kFloors || floor != f) return;
  if (mData->CurrentPhase() != Phase::Play || PropUtil::health() <= 0) return;
  const int level = mData->Level();
  if (level <= 0) return;
  ClimbingTowerDataModule::IsClimbing = true;
  Views().CloseView(GetName());
  if (!InRun()) {
    GameTools::EnterLevelInMenuImmediately(level);
    return;
  }
  // Inside a run, the old level's objects and the open screens are cleared before the next level
  // is entered.
  GameManager::DestroyArchivingObjects();
  GameManager::DestroyLevelFragWall();
  Views().CloseAllView();
  GameTools::EnterLevelInGame(level);
}

void ClimbingTowerViewModule::OnClickClose(engine::GameObject*) {
  if (isCloseAniPlayed) return;
  if (InRun()) {
    // OnClose drops mMono and the widgets but keeps mData and isFilled, which the decision below
    // still reads.
    Views().CloseView(GetName());
    if (!ClimbingTowerDataModule::IsClimbing || !mData) return;
    // Play goes on in the running level only if it is still the tower's level and nothing was won
    // or refilled. If the tower has moved on to level 13 while world 12 is running, the run is
    // left.
    const bool stay = !mData->IsOver() && PropUtil::health() > 0 && mData->Level() == GameManager::WorldNum() &&
                      !mData->HasReward() && !isFilled;
    if (stay) return;
    Views().CloseAllView();
    Bus().DispatchEvent(LocalMessageType::CC_GAME_ESC);
    return;
  }
  // Set for the length of the closing slide, so that a second click, a floor or a finished fill no
  // longer acts on the page.
  isCloseAniPlayed = true;
  m_w.Show("all_bg", false);
  engine::GameObject* root = m_w.Root();
  if (!root) return Views().CloseView(GetName());
  if (auto* scale = root->GetComponent<engine::TweenScale>()) ScreenWidgets::Restart(scale);
  auto* move = root->GetComponent<engine::TweenPosition>();
  // The slide's end is what closes the page; without that tween it has to be closed directly or it
  // would stay open.
  if (!move) return Views().CloseView(GetName());
  move->AddOnFinished([this] { Views().CloseView(GetName()); }, true);
  ScreenWidgets::Restart(move);
}

void ClimbingTowerViewModule::HandleEvent(const EventObject& eventObject) {
  // The subscription outlasts the page, and mMono is null after OnClose.
  if (!Views().IsOpened(GetName()) || !mData || !mMono) return;
  if (eventObject.Is(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW)) {
    const int f = mData->CurrentLevelIndex();
    // Beyond the last floor there is no place for the hand, so only the gifts are drawn anew.
    if (f <= ClimbingTowerDataModule::kFloors) {
      const auto it = mData->mRewardDic.find(f);
      if (it == mData->mRewardDic.end()) {
        Debuger::LogError("climb tower with null reference");
      } else {
        // After a partial reward the floor still holds the level just played, and the hand is
        // simply put there. Once the floor has advanced to another level, the hand slides up to
        // it.
        mMono->PlayHandAni(it->second.level != GameManager::WorldNum());
      }
    }
    SetGiftBox();
    return;
  }
  if (eventObject.Is(LocalMessageType::CC_HEALTH_CHANGE)) {
    SetBottom();
    if (PropUtil::health() == kFullHealth) mMono->PlayHandAni(false);
    if (mData->Reset()) {
      OnReset();
      // The reset has moved the current floor back to 1, which changes which gifts count as
      // passed.
      SetGiftBox();
    }
  }
}

void ClimbingTowerViewModule::OnClose() {
  if (mData) {
    // Releases the floors' world pictures, which OnOpen loads afresh.
    for (const auto& [floor, data] : mData->mRewardDic) ImageTools::UnLoadWorldTexture(data.level);
  }
  // Stopped while the tree still exists, since stopping touches the gift box and the hand.
  if (mMono) mMono->Stop();
  mMono = nullptr;
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_SHOW_ClimbingTower);
}

// ---- ClimbTowerRetainViewModule ----

void ClimbTowerRetainViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_RETAIN_VIEW, this);
}

void ClimbTowerRetainViewModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_OPEN_RETAIN_VIEW)) return;
  // The payload is the open type, boxed as the type or as its number.
  if (const auto* type = eventObject.PayloadIf<eOpenType>()) {
    // The type is stored before the dialog opens because OnOpen chooses its texts by it. A payload
    // of neither kind leaves the earlier type in force.
    mOpenType = *type;
  } else if (const auto* number = eventObject.PayloadIf<int>()) {
    mOpenType = static_cast<eOpenType>(*number);
  }
  Views().OpenView(GetName());
}

engine::GameObject* ClimbTowerRetainViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "CTWR: ERROR: no template for the tower's leave dialog at {0}");
  if (!root) return nullptr;
  m_w.Bind(root);
  m_w.OnClick("close", [this] { Views().CloseView(GetName()); });
  m_w.OnClick("think_again", [this] { Views().CloseView(GetName()); });
  m_w.OnClick("play", [this] { OnClickLeave(); });
  return root;
}

void ClimbTowerRetainViewModule::OnOpen() {
  if (mOpenType != eOpenType::ClimbTower) return;
  m_w.SetText("label_play", Text(TextId::Quit));
  m_w.SetText("label_think_again", Text(TextId::ThinkAgain));
  // Shows one more than the stored health: a stored 2 reads "3/5".
  m_w.SetText("health_num", HealthLine(PropUtil::health() + 1));
  m_w.SetText("title", Text(TextId::LeaveTowerFirst) + "\n" + Text(TextId::LeaveTowerSecond));
}

void ClimbTowerRetainViewModule::OnClickLeave() {
  Views().CloseView(ViewsName::InSituResurrectionViewModule);
  Views().CloseView(GetName());
  Views().CloseView(ViewsName::PurchaseSuperHeartViewModule);
  Views().OpenView(ViewsName::ResultNormalViewModule);
  // With no health left the tower page opens after the result screen, and its OnOpen then marks
  // the climb for a reset.
  if (PropUtil::health() == 0) Views().OpenView(ViewsName::ClimbingTowerViewModule);
}

void ClimbTowerRetainViewModule::OnClose() {
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
}
