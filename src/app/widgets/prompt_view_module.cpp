/*
 * Shows a moving finger with a two-line tip and switches to the other tip at each opening.
 * OnCreate takes the tree from the scene's view pool and keeps handles to its parts; OnOpen and
 * OnClose test those handles, so a tree lacking the finger or the label still opens.
 */
#include "app/widgets/prompt_view_module.h"

#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_pool.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_label.h"

std::string PromptViewModule::GetName() const { return ViewsName::PromptViewModule; }

engine::GameObject* PromptViewModule::OnCreate() {
  ViewPool* pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
  engine::GameObject* root = pool ? pool->m_prompt.Get() : nullptr;
  if (!root) return nullptr;
  m_root = root;
  const auto widgets = ScreenWidgets::Of(root);
  m_finger = widgets.Find<engine::TweenPosition>("finger");
  m_tips = widgets.Find<engine::UILabel>("label_tips");
  return root;
}

void PromptViewModule::OnOpen() {
  if (m_finger) {
    m_finger->ResetToBeginning();
    m_finger->PlayForward();
  }
  auto& texts = Singleton<LanguageManager>::GetSingleton();
  const std::string text = mShowFirst ? texts.GetInfoByID(TextId::TutorialTip1First) + "\n" + texts.GetInfoByID(TextId::TutorialTip1Second)
                                      : texts.GetInfoByID(TextId::TutorialTip2First) + "\n" + texts.GetInfoByID(TextId::TutorialTip2Second);
  if (m_tips) m_tips->SetText(text);
  // The flip happens even when the label is missing. Openings one, two and three pick the
  // TutorialTip1, TutorialTip2 and again the TutorialTip1 pair.
  mShowFirst = !mShowFirst;
}

void PromptViewModule::OnClose() {
  if (m_finger) m_finger->SetEnabled(false);
}
