/*
 * Runs a gift screen in which collected fragments unlock three tiers, with a filling gauge and a
 * countdown beside them. OnCreate builds the widget tree and hands the gauge, marks and clock
 * label to a PresentGiftMono, which animates them frame by frame. OnOpen sets the tiers' look and
 * clicks from the fragment count and the stored marks, and a click leads to TakeGift, which saves
 * the mark, grants the props and stops the clock. The tier table drives all of this, so a tier's
 * numbers are changed there.
 */
#include "ui/store/present_gift_view_module.h"

#include <algorithm>
#include <cmath>

#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "app/core/singleton.h"
#include "app/framework/screen_access.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/widgets/screen_fit_tool.h"
#include "data/language_manager.h"
#include "engine/time/time.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "track/material_name.h"
#include "ui/home/login_view_module.h"
#include "ui/store/present_gift_data_module.h"
#include "ui/store/receive_collection_reward_view_module.h"
#include "ui/store/store_screen_tree.h"

namespace {

using Key = EncodeConfig::Key;
using Gift = ReceiveCollectionRewardViewModule::EGiftType;

constexpr int kTitleText = 271;
constexpr int kSubtitleText = 272;
constexpr int kFreeText = 283;
constexpr int kReceivedText = 277;
constexpr int kFaqText = 276;
constexpr int kFaqButtonText = 76;
constexpr int kDaysText = 279;
constexpr int kLoginDaysText = 281;
constexpr int kHoursText = 280;
// Only the background picture comes from this level; the free button leads to
// PresentGiftDataModule::kLevel.
constexpr int kBackgroundLevel = 53;

struct Grant {
  int prop;
  int count;
};

// One gift tier: the fragments it needs, its key, its widgets and what it grants.
struct TierRow {
  int fragments;
  Key received;
  const char* gift;
  const char* light;
  const char* openSprite;
  int width, height;
  Gift layout;
  // Places left out of a row are zero, and TakeGift skips a count of 0: the low tier fills two of
  // its four.
  Grant grants[4];
};
// Indexed by PresentGiftViewModule::Tier, so the rows must stay in the order low, medium, high.
constexpr TierRow kTiers[] = {
    {PresentGiftDataModule::kLowFragments, Key::KEY_RECEIVE_LOW_REWARD, "sprite_low_gift", "sprite_low_light",
     "pg_low_gift_open", 123, 106, Gift::low, {{PropUtil::ID_SHIELD, 3}, {PropUtil::ID_FUHUO, 4}}},
    {PresentGiftDataModule::kMediumFragments, Key::KEY_RECEIVE_MEDIUM_REWARD, "sprite_medium_gift", "sprite_medium_light",
     "pg_medium_gift_open", 150, 119, Gift::medium,
     {{PropUtil::ID_KEY, 3}, {PropUtil::ID_SHIELD, 6}, {PropUtil::ID_FUHUO, 8}, {PropUtil::ID_BALL, 50}}},
    {PresentGiftDataModule::kHighFragments, Key::KEY_RECEIVE_HIGH_REWARD, "sprite_high_gift", "sprite_high_light",
     "pg_high_gift_open", 190, 153, Gift::high, {{PropUtil::ID_SnowBall, 1}}},
};

void LeaveRunForLevel() {
  // Set before the event goes out, so that whatever reacts to it finds the level in place.
  if (auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule)) login->m_NextToLevel = PresentGiftDataModule::kLevel;
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_GAME_ESC);
}

}  // namespace

// --- PresentGiftMono ---

float PresentGiftMono::TargetFill(int fragments) {
  // Each fragment after the first adds 0.06, so 3 aim at 0.14 + 0.06 * 2 = 0.26. The formula would
  // give 15 only 0.98, hence the separate full gauge; higher counts are treated as 15.
  fragments = std::min(fragments, kMarks);
  if (fragments >= kMarks) return 1.0f;
  if (fragments < 1) return kStartFill;
  return 0.14f + 0.06f * static_cast<float>(fragments - 1);
}

// Each mark's threshold lies 0.01 below the TargetFill of the same count, so n fragments end with
// n marks lit: 0.26 passes 0.13, 0.19 and 0.25 but not 0.31.
int PresentGiftMono::LitMarks(float fill) {
  int lit = 0;
  // A small tolerance: 0.97 lights all 15 although 0.13 + 0.06 * 14 is not exact in floats.
  while (lit < kMarks && fill + 1e-4f >= 0.13f + 0.06f * static_cast<float>(lit)) ++lit;
  return lit;
}

// Days are rounded up before the test, so 3.2 days left reads as 4, while exactly 3 days already
// gives the clock, 72:0:0. Hours are the total, not the rest of a day, and no part is padded with
// zeros. The login type shows the bare clock without the surrounding text.
std::string PresentGiftMono::ClockText(TimeSpan left) const {
  const double days = left.TotalDays();
  const auto daysUp = static_cast<long long>(std::ceil(days));
  if (daysUp > 3) return FormatText(Text(type == EPGTime::activityui ? kDaysText : kLoginDaysText), {std::to_string(daysUp)});
  if (days >= 0.0) {
    const std::string clock = std::to_string(static_cast<long long>(std::floor(left.TotalHours()))) + ":" +
                              std::to_string(left.Minutes()) + ":" + std::to_string(left.Seconds());
    return type == EPGTime::activityui ? FormatText(Text(kHoursText), {clock}) : clock;
  }
  return Text(kReceivedText);
}

void PresentGiftMono::Start() {
  const std::string end = EncodeConfig::GetConfigUnecode(Key::KEY_COLLECTION_END_TIME, "");
  if (!end.empty()) {
    // If the stored end can't be parsed, mTimeCorrect stays false and Update leaves the label
    // alone.
    if (const auto finish = DateTimeTool::StringToDateTime(end, DateTimeTool::DefaultPattern)) {
      mFinishTime = *finish;
      mTimeCorrect = true;
    }
  }
  // Read once here, so fragments gained later do not move the gauge of this component.
  mTargetFill = TargetFill(PresentGiftDataModule::GetFragNum());
  mTime = 0.0f;
  SetFill(kStartFill);
}

// Marks are only ever switched on, never back, which suits a fill that grows from kStartFill.
void PresentGiftMono::SetFill(float fill) {
  if (engine::UISprite* gauge = mGauge.Get()) gauge->SetFillAmount(fill);
  const int lit = LitMarks(fill);
  for (int i = 0; i < lit && i < static_cast<int>(mSpriteScaleList.size()); ++i) {
    if (engine::UISprite* mark = mSpriteScaleList[static_cast<size_t>(i)].Get()) {
      mark->SetSpriteName("pg_normal_arrive");
      mark->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
  }
}

void PresentGiftMono::Update() {
  // With mOpenOther false the gauge waits at its start fill while the clock below still runs.
  if (mOpenOther) {
    if (mTime <= kFillSeconds) {
      mTime += engine::Time::DeltaTime();
      const float t = std::min(mTime / kFillSeconds, 1.0f);
      // Linear in time: for 3 fragments, after 1 s the fill is 0.07 + 0.19 * 0.5 = 0.165, which
      // lights one mark.
      SetFill(kStartFill + (mTargetFill - kStartFill) * t);
    } else if (!m_settled) {
      // Writes the exact target once after the run-up; later frames leave the gauge alone.
      m_settled = true;
      SetFill(mTargetFill);
    }
  }
  if (mTimeCorrect) {
    if (engine::UILabel* label = mLabelTime.Get()) {
      label->SetText(ClockText(DateTimeTool::TimeSpanForDateTime(DateTimeTool::NowTime(), mFinishTime)));
    }
  }
}

// --- PresentGiftViewModule ---

engine::GameObject* PresentGiftViewModule::OnCreate() {
  engine::GameObject* root = store_screens::CreateTree(kTemplate, "PGVM", m_w);
  if (!root) return nullptr;
  auto* mono = root->AddComponent<PresentGiftMono>();
  mono->mLabelTime = m_w.Label("label_time");
  mono->mGauge = m_w.Sprite("sprite_snow_gauge_front");
  // SetFill lights this list from the front, so the marks must be added in rising number.
  for (int i = 1; i <= PresentGiftMono::kMarks; ++i) mono->mSpriteScaleList.emplace_back(m_w.Sprite("mark_" + std::to_string(i)));
  return root;
}

// Looked up through the root on each call, so it answers null while there is no tree.
PresentGiftMono* PresentGiftViewModule::Mono() const {
  engine::GameObject* root = m_w.Root();
  return root ? root->GetComponent<PresentGiftMono>() : nullptr;
}

void PresentGiftViewModule::OnOpen() {
  SetGiftClickState();
  if (auto* texture = m_w.Component<engine::UITexture>("texture_bg")) {
    // Without an image the texture keeps what it had, but is still fitted to the screen below.
    if (auto image = MaterialManager::GetTextureByLevelNumber(kBackgroundLevel, MaterialName::Background)) {
      texture->SetTexture(engine::UIImage::FromTexture(*image));
    }
    ScreenFitTool::SetArrangement(texture, ScreenFitTool::Arrangement::EqualRatioVertical, 0);
  }
  if (auto* bg = m_w.Component<engine::UIWidget>("sprite_bg")) {
    ScreenFitTool::SetArrangement(bg, ScreenFitTool::Arrangement::EqualRatioVertical, 0);
  }
  m_w.SetTextId("label_title", kTitleText);
  m_w.SetTextId("label_subtitle", kSubtitleText);
  // The free button says how many fragments the player holds.
  m_w.SetText("label_free", FormatText(Text(kFreeText), {std::to_string(PresentGiftDataModule::GetFragNum())}));
  // Cleared first so that opening again on the same tree leaves one handler per button.
  m_w.ClearClicks("btn_free");
  m_w.ClearClicks("FAQ");
  m_w.ClearClicks("close");
  m_w.OnClick("btn_free", [this] { OnClickFree(); });
  m_w.OnClick("FAQ", [this] { OnClickFAQ(); });
  m_w.OnClick("close", [this] { OnClickClose(); });
}

// Changes the look only; the stored mark and the clicks are the caller's business.
void PresentGiftViewModule::ShowOpened(Tier tier) {
  const TierRow& row = kTiers[static_cast<int>(tier)];
  m_w.Show(row.light, false);
  if (auto* sprite = m_w.Sprite(row.gift)) {
    sprite->SetSpriteName(row.openSprite);
    sprite->SetSize(row.width, row.height);
  }
}

// Clicks are cleared for every tier first, so only an earned, untaken one gets a handler. With 8
// fragments and the low gift taken, low is shown opened, medium is lit and clickable, and high
// gets neither.
void PresentGiftViewModule::SetGiftClickState() {
  const int fragments = PresentGiftDataModule::GetFragNum();
  for (int i = 0; i < 3; ++i) {
    const TierRow& row = kTiers[i];
    m_w.ClearClicks(row.gift);
    if (fragments < row.fragments) continue;
    if (EncodeConfig::GetConfigUnecode(row.received, "0") == "1") {
      ShowOpened(static_cast<Tier>(i));
      continue;
    }
    m_w.Show(row.light, true);
    // The index is captured by value, because the click comes long after the loop has ended.
    m_w.OnClick(row.gift, [this, i] { TakeGift(static_cast<Tier>(i)); });
  }
}

// Tests neither the fragments nor the mark, so a caller must know that the tier is earned and not
// yet taken; SetGiftClickState does this by where it attaches the click.
void PresentGiftViewModule::TakeGift(Tier tier) {
  const PlayerPrefences::Batch together;  // the gift's mark and every grant
  const TierRow& row = kTiers[static_cast<int>(tier)];
  ShowOpened(tier);
  if (auto* popup = Views().GetViewModule<ReceiveCollectionRewardViewModule>(ViewsName::ReceiveCollectionRewardViewModule)) {
    // The layout must be set before OpenView, so that the pop-up has it when it opens.
    popup->type = row.layout;
  }
  Views().OpenView(ViewsName::ReceiveCollectionRewardViewModule);
  EncodeConfig::SetConfigUnecode(row.received, "1");
  for (const Grant& grant : row.grants) {
    if (grant.count <= 0) continue;
    // A skin already owned is not granted again.
    if (PropUtil::IsBallSkin(grant.prop) && PropUtil::HasBall(grant.prop)) continue;
    PropUtil::addProp(grant.prop, grant.count);
  }
  // The gift stays on screen, so its click must go or a second tap would grant it again.
  m_w.ClearClicks(row.gift);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_RECEIVE_GIFT);
  // Stops Update from writing further times to the label hidden below.
  if (PresentGiftMono* mono = Mono()) mono->mTimeCorrect = false;
  m_w.Show("label_time", false);
  m_w.SetTextId("label_subtitle", kReceivedText);
}

void PresentGiftViewModule::OnClickLowGift() { TakeGift(Tier::Low); }
void PresentGiftViewModule::OnClickMediumGift() { TakeGift(Tier::Medium); }
void PresentGiftViewModule::OnClickHighGift() { TakeGift(Tier::High); }

// From the login page, all views close and the login view reopens with the level already set. From
// a result, a player already in that level only has this screen closed; otherwise the run is left.
// From role selection the run is left in either case.
void PresentGiftViewModule::OnClickFree() {
  switch (type) {
    case EOpenType::Login:
      Views().CloseAllView();
      if (auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule)) login->m_NextToLevel = PresentGiftDataModule::kLevel;
      Views().OpenView(ViewsName::LoginViewModule);
      break;
    case EOpenType::Result:
      if (GameManager::WorldNum() == PresentGiftDataModule::kLevel) {
        Views().CloseView(GetName());
        break;
      }
      LeaveRunForLevel();
      break;
    case EOpenType::SelectRole:
      LeaveRunForLevel();
      break;
  }
}

void PresentGiftViewModule::OnClickFAQ() { ViewTools::ShowYesDialog(Text(kFaqText), Text(kFaqButtonText), nullptr, true); }

void PresentGiftViewModule::OnClickClose() { Views().CloseView(GetName()); }

void PresentGiftViewModule::OnClose() { store_screens::DestroyTree(kTemplate, m_w); }
