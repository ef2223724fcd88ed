#pragma once
// The in-run tap prompt ("PromptViewModule"), opened by the HUD while a run waits for its first touch.
// Its tree is the scene's m_prompt: an object "finger" with a position tween and a label "label_tips".
// Each opening replays the finger's tween and shows one of two text pairs, alternating for the life of the
// process and starting with texts 285 and 286 (then 293 and 294).

#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class TweenPosition;
}  // namespace engine

class PromptViewModule : public ViewModule {
 public:
  bool mShowFirst = true;

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  engine::Handle<engine::GameObject> m_root;
  engine::Handle<engine::TweenPosition> m_finger;
  engine::Handle<engine::UILabel> m_tips;
};
