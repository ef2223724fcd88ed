#pragma once
// AccumulateUnlockViewModule ("AccumulateUnlockViewModule"): the screen of a level of lock state
// ACCUMULATE_BUY, the level that level entry handed over (UnlockDataModule::accumulateLevel). The level is
// free to play once levels were entered six times today; before that the screen shows the count against six,
// sells the unlock for 180 diamonds (goods 2003; it unlocks and starts that level) and offers a try button,
// which opens the rules screen below six entries and starts the level from six on. Its tree comes from
// "Prefab/UI/AccumulateUnlockUI" at each opening and is destroyed at each closing.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"

class AccumulateUnlockViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/AccumulateUnlockUI";
  static constexpr int kDiamondPrice = 180;
  static constexpr int kDiamondGoods = 2003;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickReturn();
  void OnClickBuy();
  void OnClickTry();
  void PaySuccessLevels(int goods);
  void PayUnlockFailed(int goods);

  // The level this screen acts on.
  static int Level();
  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  ScreenWidgets m_w;
};
