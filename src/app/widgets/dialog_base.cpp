/*
 * Binds a dialog's tree once and then serves the texts and the closing from the handles found
 * there. BindTree has to run before the setters have an effect, because a setter whose label is
 * not bound does nothing.
 */
#include "app/widgets/dialog_base.h"

#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"

engine::GameObject* DialogBase::BindTree(engine::GameObject* root,
                                         const std::function<void(const ScreenWidgets&)>& bindOwn) {
  if (!root) return nullptr;
  // A later opening with the same tree stops here, so the click handlers are not subscribed a
  // second time.
  if (m_root.Get() == root) return root;
  m_root = root;
  const auto widgets = ScreenWidgets::Of(root);
  m_message = widgets.Find<engine::UILabel>("getfreeleabel");
  m_yesButton = widgets.Find("yesButton");
  m_yesLabel = widgets.Find<engine::UILabel>("yesLabel");
  m_bg = widgets.Find<engine::UIWidget>("bg");
  ViewTools::subscribeButtonEvent(m_yesButton.Get(), [this] {
    // The callback is read at the click, so one set after the binding is the one that runs.
    if (m_yesCallback) m_yesCallback();
    CloseSelf();
  });
  bindOwn(widgets);
  return root;
}

void DialogBase::CloseSelf() const { Views().CloseView(GetName()); }

void DialogBase::SetMessage(const std::string& text) {
  if (m_message) m_message->SetText(text);
}

void DialogBase::SetYesText(const std::string& text) {
  if (m_yesLabel) m_yesLabel->SetText(text);
}
