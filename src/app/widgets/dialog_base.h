#pragma once
// What the two common dialogs share. Each tree is one the scene's view pool keeps for the whole session,
// bound at the first opening and never destroyed. Both have the message label "getfreeleabel", the yes
// button "yesButton" with its label "yesLabel", and the background sprite "bg"; the yes button runs the yes
// callback (when one is set) and then closes the dialog.

#include <functional>
#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"

class ScreenWidgets;

namespace engine {
class UILabel;
class UIWidget;
}  // namespace engine

class DialogBase : public ViewModule {
 public:
  std::function<void()> m_yesCallback;

  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}

  void SetMessage(const std::string& text);
  void SetYesText(const std::string& text);
  void SetYesCallback(std::function<void()> callback) { m_yesCallback = std::move(callback); }

 protected:
  // The pool's tree, bound the first time it is seen: the shared widgets and the yes button's click, then
  // the dialog's own widgets through bindOwn. Null when the pool has no tree.
  engine::GameObject* BindTree(engine::GameObject* root, const std::function<void(const ScreenWidgets&)>& bindOwn);
  void CloseSelf() const;

  engine::Handle<engine::GameObject> m_root, m_yesButton;
  engine::Handle<engine::UILabel> m_message, m_yesLabel;
  engine::Handle<engine::UIWidget> m_bg;
};
