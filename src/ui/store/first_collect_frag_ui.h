#pragma once
// The pop-up of the collection event's first fragment ("FirstCollectFragUI"): how many fragments the run
// gathered; "know" opens the event screen as from a result screen, "close" only closes.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/views_name.h"

class FirstCollectFragUI : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/FirstCollectFragUI";

  std::string GetName() const override { return ViewsName::FirstCollectFragUI; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnClickKnow();
  void OnClickClose();

  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  ScreenWidgets m_w;
};
