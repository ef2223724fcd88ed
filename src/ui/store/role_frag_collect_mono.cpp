/*
 * Shows how many fragments the player holds against the price of a role, as a label and a bar, and
 * animates a gain. Start and RefreshProgress set the old and new counts and call PlayAni, which
 * plays the "+n" effect in state CHANGE_BEFORE. The end of the label's fade switches to CHANGE, in
 * which Update counts up until it returns to NORMAL. RefreshProgressNum redraws for another role
 * without disturbing a running animation.
 */
#include "ui/store/role_frag_collect_mono.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_widgets.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "ui/shared/role_frag_collect_data_module.h"

TR_REGISTER_COMPONENT(RoleFragCollectMono, "RoleFragCollectMono");

using EOpenType = RoleFragCollectDataModule::EOpenType;

namespace {
// Rewinds a tween of the template and plays it forward; a tween the template lacks is skipped.
void Replay(engine::UITweener* tween) {
  if (tween) ScreenWidgets::Restart(tween);
}
}  // namespace

float RoleFragCollectMono::Fill(int count, int price) {
  // A role without a price is all but paid for; the bar's frame is hidden for the default ball anyway.
  if (price <= 0) return 1.0f;
  // Capped at a full bar: 30 of 50 gives 0.6, and 60 of 50 gives 1.
  return std::min(1.0f, static_cast<float>(count) / static_cast<float>(price));
}

BallManager::BallType RoleFragCollectMono::ShownRole() const {
  return mData ? mData->CenterType() : static_cast<BallManager::BallType>(0);
}

int RoleFragCollectMono::ShownPrice() const { return mData ? mData->UnlockFragNum(ShownRole()) : 0; }

void RoleFragCollectMono::ShowCount(int count, int price, float fill) {
  // The label is not capped as the bar is, so 60 fragments at a price of 50 read "60/50".
  if (engine::UILabel* label = mLabelNum.Get()) label->SetText(fmt::format("{0}/{1}", count, price));
  if (engine::UIBasicSprite* bar = mSpriteBar.Get()) bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void RoleFragCollectMono::Start() {
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
  if (!mData) return;
  const EOpenType open = mData->mOpenType;
  // For these three openers the bar starts on the data module's start role, for others on the role
  // in use.
  const bool startRole = open == EOpenType::ResultUI || open == EOpenType::OutOfTest || open == EOpenType::ShoppingUI;
  const BallManager::BallType role = startRole ? mData->StartCenterType() : RoleFragCollectDataModule::UseType();
  const int price = mData->UnlockFragNum(role);
  // The count starts from the value remembered at the last Start, and the memory is then moved to
  // the present one, so a gain is animated once. With 12 remembered and 20 held, the label runs
  // from 12 to 20 after a "+8".
  mCurrentNum = mNumInLabel = mData->mBeforeOpenResultNum;
  mFinalNum = RoleFragCollectDataModule::FragNum();
  mData->mBeforeOpenResultNum = mFinalNum;
  mCurrentProgress = Fill(mCurrentNum, price);
  mFinalProgress = Fill(mFinalNum, price);
  // Added on the first Start only; a second handler would pile up on the same tween.
  if (engine::TweenAlpha* fade = mTALabel.Get(); fade && !m_started) {
    fade->OnFinishedList().Add([this] { mAnimState = EAnimState::CHANGE; });
  }
  m_started = true;
  ShowCount(mCurrentNum, price, mCurrentProgress);
  PlayAni();
}

void RoleFragCollectMono::PlayAni() {
  // Equal counts enter neither branch, so the state and the display stay as they are.
  if (mCurrentNum < mFinalNum) {
    mAnimState = EAnimState::CHANGE_BEFORE;
    if (engine::UILabel* label = mLabelEffect.Get()) {
      label->SetText(fmt::format("+{0}", mFinalNum - mCurrentNum));
      // Hidden until the replayed fade brings it in.
      label->SetAlpha(0.0f);
    }
    Replay(mTPSprite.Get());
    Replay(mTSSprite.Get());
    Replay(mTPLabel.Get());
    Replay(mTALabel.Get());
    // Without its fade the gain has nothing to wait for.
    if (!mTALabel.Get()) mAnimState = EAnimState::CHANGE;
  } else if (mFinalNum < mCurrentNum) {
    // A loss is not animated: the display jumps straight to the lower count.
    mAnimState = EAnimState::NORMAL;
    const int price = ShownPrice();
    ShowCount(mFinalNum, price, Fill(mFinalNum, price));
  }
}

void RoleFragCollectMono::Update() {
  if (mAnimState != EAnimState::CHANGE) return;
  mCurrentTime += engine::Time::DeltaTime();
  if (mCurrentTime >= mAniTime) {
    // Clamped so that the last step has t at exactly 1 and lands on the final count.
    mCurrentTime = mAniTime;
    mAnimState = EAnimState::NORMAL;
  }
  // A duration of zero counts as finished at once and avoids a division by zero.
  const float t = mAniTime > 0.0f ? mCurrentTime / mAniTime : 1.0f;
  // The cast cuts off the fraction: from 12 to 20 at t = 0.3 the value is 14.4 and the label shows
  // 14.
  mNumInLabel = static_cast<int>(static_cast<float>(mCurrentNum) + static_cast<float>(mFinalNum - mCurrentNum) * t);
  ShowCount(mNumInLabel, ShownPrice(), mCurrentProgress + (mFinalProgress - mCurrentProgress) * t);
}

void RoleFragCollectMono::RefreshProgress() {
  const int price = ShownPrice();
  mCurrentTime = 0.0f;
  // The previous target becomes the new start, even if its animation had not finished. The clock
  // is set back to zero with it, or Update would begin partway through.
  mCurrentNum = mFinalNum;
  mFinalNum = RoleFragCollectDataModule::FragNum();
  mCurrentProgress = Fill(mCurrentNum, price);
  mFinalProgress = Fill(mFinalNum, price);
  ShowCount(mCurrentNum, price, mCurrentProgress);
  PlayAni();
}

void RoleFragCollectMono::RefreshProgressNum() {
  if (engine::UIBasicSprite* bar = mSpriteBar.Get()) {
    if (engine::GameObject* frame = bar->GetGameObject()->ParentObject()) {
      frame->SetActive(ShownRole() != BallManager::BallType::DefaultBall);
    }
  }
  // Only the price depends on the role, so both ends of the bar are worked out anew while the
  // counts stay; a running Update then moves towards the right fill.
  const int price = ShownPrice();
  mCurrentProgress = Fill(mCurrentNum, price);
  mFinalProgress = Fill(mFinalNum, price);
  // Picks the count that fits the phase: the old one before the gain is counted, the running one
  // during it, the final one otherwise.
  int shown = mFinalNum;
  if (mAnimState == EAnimState::CHANGE_BEFORE) shown = mCurrentNum;
  if (mAnimState == EAnimState::CHANGE) shown = mNumInLabel;
  ShowCount(shown, price, Fill(shown, price));
}

// Connects the template's named fields to the widget handles. The methods above test each handle
// before use, so a template may leave some unset.
void RoleFragCollectMono::Properties(engine::PropertyIO& io) {
  io.Field("spriteBar", mSpriteBar);
  io.Field("labelNum", mLabelNum);
  io.Field("labelEffect", mLabelEffect);
  io.Field("tpSprite", mTPSprite);
  io.Field("tsSprite", mTSSprite);
  io.Field("tpLabel", mTPLabel);
  io.Field("taLabel", mTALabel);
}
