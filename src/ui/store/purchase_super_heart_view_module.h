#pragma once
// PurchaseSuperHeartViewModule ("PurchaseSuperHeartViewModule"): the super-heart offer the end-of-run router
// opens after a death that holds an in-place snapshot when the player has neither a privilege revive left
// nor the super hearts the in-place revive costs. Super hearts are not sold yet: the screen shows the run's
// per cent and the hearts held, and its one way on is declining. Its tree comes from
// "Prefab/UI/PurchaseSuperHeartUI" at each opening and is destroyed at each closing.
//
// Declining ("close", and the back key through OnClickClose): in the climbing tower it raises the tower's
// leave dialog (CC_OPEN_RETAIN_VIEW) over this screen, whose leave closes it; otherwise the run's gems and
// crowns are saved and the normal result opens.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"

class PurchaseSuperHeartViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/PurchaseSuperHeartUI";
  // Language texts: the run's per cent, the super-heart revive and what it does.
  static constexpr int kTextProgress = 330;
  static constexpr int kTextSuperHeartExplain = 397;
  static constexpr int kTextSuperHeartWhere = 335;

  std::string GetName() const override;
  // The offer listens to no event.
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void OnClickClose();

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  ScreenWidgets m_w;
};
