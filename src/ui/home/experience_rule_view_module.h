#pragma once
// ExperienceRuleViewModule ("ExperienceRuleViewModule"): the rules of the accumulate unlock, opened by the
// accumulate screen's try button while fewer than six levels were entered today: the rule texts and today's
// entries against six. Its "close" child has no handler: the back key closes it. Its tree comes from
// "Prefab/UI/ExperienceRuleUI" at each opening and is destroyed at each closing.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"

class ExperienceRuleViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/ExperienceRuleUI";

  std::string GetName() const override;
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
