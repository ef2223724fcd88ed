#pragma once
// The in-run tutorial screen ("TutorialViewModule"), opened by the HUD during the tutorial run. Its tree
// is the scene's m_Turorial: button "btn_yes" (hidden until CC_TUORIAL_BUTTON_SHOW arrives, then shown for
// good), labels "Label_prompt" (title, text 27), "Label_info" (message, text 282) and "label_yes" (button,
// text 58), texture "TutorTexture". Opening it closes the in-run main screen and hides the run's steering
// hint under it (its plate would lie over the panel's foot) until it closes; its button ends the run.

#include <string>

#include "app/core/seam.h"
#include "app/framework/module.h"
#include "engine/scene/handle.h"

// What the tutorial's button asks of the run built after the screen; the shell installs the run's side.
class TutorialRun : public Seam<TutorialRun> {
 public:
  virtual ~TutorialRun() = default;
  // Ends the run through its checkpoint when one is kept, else at the next frame; nothing while no run
  // side is there.
  virtual void End() const {}
};

class TutorialViewModule : public ViewModule {
 public:
  std::string GetName() const override;
  void SubscribeEvents(EventSystem& eventSystem) override;
  void HandleEvent(const EventObject& eventObject) override;
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

  // Ends the run through its checkpoint when one is kept, else at the next frame; closes the screen.
  void OnButtonClick(engine::GameObject* clicked);

 private:
  engine::Handle<engine::GameObject> m_root, m_button;
  // The steering hint's tree, hidden while this screen is open.
  engine::Handle<engine::GameObject> m_hiddenPrompt;
};
