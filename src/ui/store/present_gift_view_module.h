#pragma once
// The collection event's screen ("PresentGiftViewModule"): three gifts that open at 3, 8 and 15 fragments of
// level 35, each taken once, over a gauge of 15 marks and the event's clock (PresentGiftMono), with a free
// button that goes and plays level 35. Taking a gift opens the reward pop-up with the tier's layout. A
// player who already owns the snow ball skin gets nothing for the high gift and sees the high layout.

#include <string>
#include <vector>

#include "app/core/date_time_tool.h"
#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/views_name.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The gauge and the clock of the event screen: the gauge fills in 2 s from 0.07 to the fragment count's
// fill, lighting one mark per 0.06 from 0.13; the clock shows the days left while more than 3 remain
// (rounded up), then hours:minutes:seconds, and the over text once the end has passed.
class PresentGiftMono : public engine::Component {
 public:
  enum class EPGTime : int { login = 0, activityui = 1 };
  static constexpr int kMarks = 15;
  static constexpr float kStartFill = 0.07f;
  static constexpr float kFillSeconds = 2.0f;

  EPGTime type = EPGTime::activityui;
  bool mOpenOther = true;
  engine::Handle<engine::UILabel> mLabelTime;
  std::vector<engine::Handle<engine::UISprite>> mSpriteScaleList;
  engine::Handle<engine::UISprite> mGauge;
  bool mTimeCorrect = false;
  DateTime mFinishTime{};
  float mTime = 0.0f;
  float mTargetFill = kStartFill;

  // The fill a fragment count aims at.
  static float TargetFill(int fragments);
  // How many marks a fill lights.
  static int LitMarks(float fill);
  // The clock's text for the time left.
  std::string ClockText(TimeSpan left) const;

  void Start() override;
  void Update() override;

 private:
  void SetFill(float fill);
  bool m_settled = false;
};

class PresentGiftViewModule : public ViewModule {
 public:
  enum class EOpenType : int { Login = 0, SelectRole = 1, Result = 2 };
  static constexpr const char* kTemplate = "Prefab/UI/PresentGiftUI";

  EOpenType type = EOpenType::Login;

  std::string GetName() const override { return ViewsName::PresentGiftViewModule; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickClose();
  void OnClickFree();
  // Kept without a caller: one of the handlers PresentGiftViewModule offers; no button or event reaches it yet.
  void OnClickLowGift();
  void OnClickMediumGift();
  // Kept without a caller: one of the handlers PresentGiftViewModule offers; no button or event reaches it yet.
  void OnClickHighGift();
  void OnClickFAQ();

  const ScreenWidgets& Widgets() const { return m_w; }
  PresentGiftMono* Mono() const;

 private:
  enum class Tier { Low = 0, Medium = 1, High = 2 };
  void SetGiftClickState();
  void ShowOpened(Tier tier);
  void TakeGift(Tier tier);

  ScreenWidgets m_w;
};
