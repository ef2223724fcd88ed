#pragma once
// The collection event's reward pop-up ("ReceiveCollectionRewardViewModule"): shows the layout child of the
// gift taken (type, set by the event screen before it opens the pop-up); its button closes it.

#include <string>

#include "app/framework/module.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/views_name.h"

class ReceiveCollectionRewardViewModule : public ViewModule {
 public:
  enum class EGiftType : int { low = 0, medium = 1, medium_cn = 2, high = 3, high_with_ball = 4 };
  static constexpr const char* kTemplate = "Prefab/UI/ReceiveCollectionRewardUI";

  EGiftType type = EGiftType::low;

  std::string GetName() const override { return ViewsName::ReceiveCollectionRewardViewModule; }
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnClickBtn();

  // The layout child of a gift type.
  static const char* LayoutOf(EGiftType gift);
  const ScreenWidgets& Widgets() const { return m_w; }

 private:
  ScreenWidgets m_w;
};
