#pragma once
// The toast ("ToastViewModule"): a short text that fades in, stays, fades out and closes itself. Opened
// through ViewTools::ShowToast (text, seconds). Its tree is an instance of the UI template
// "Prefab/UI/ToastUI" (label "label_content", an alpha tween on "sprite_label_bg" that fades in when played
// forward), made at each opening that finds none and destroyed at each closing.
// SetTime starts a wait on routine slot WAIT_FOR_CLOSE_TOAST without stopping earlier waits, so a second
// toast shown while one is up changes the text at once and fades out when the first display time ends;
// closing stops every wait of the slot.

#include <string>

#include "app/framework/module.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class TweenAlpha;
}  // namespace engine

class ToastViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/ToastUI";

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  void SetContent(const std::string& text);
  void SetTime(float seconds);
  // Waits, then fades out and closes the toast when the fade ends.
  engine::Routine WaitForClose(float seconds);

 private:
  engine::Handle<engine::GameObject> mGo;
  engine::Handle<engine::UILabel> mLabelContent;
  engine::Handle<engine::TweenAlpha> mTA;
};
