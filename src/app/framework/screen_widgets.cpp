/*
 * Indexes a screen's tree by widget name and works on the widgets through that index. Bind fills
 * the map, Get reads it, and the other helpers go through Get or Component, so the test for a
 * missing widget sits in few places. The index is a snapshot: objects added to the tree after Bind
 * are not found until it is bound again.
 */
#include "app/framework/screen_widgets.h"

#include <mutex>
#include <set>
#include <utility>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/view_tools.h"
#include "data/language_manager.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"

void ScreenWidgets::Bind(engine::GameObject* root) {
  m_root = root;
  // Cleared before the null test, so binding null also drops the names of the former tree.
  m_widgets.clear();
  if (!root) return;
  for (const auto& [name, object] : ViewTools::CollectAllGameObjects(root)) m_widgets[name] = object;
}

engine::GameObject* ScreenWidgets::Get(const std::string& name) const {
  const auto it = m_widgets.find(name);
  return it == m_widgets.end() ? nullptr : it->second.Get();
}

engine::UILabel* ScreenWidgets::Label(const std::string& name) const { return Component<engine::UILabel>(name); }
engine::UISprite* ScreenWidgets::Sprite(const std::string& name) const { return Component<engine::UISprite>(name); }

void ScreenWidgets::Show(const std::string& name, bool shown) const { ViewTools::SetActive(Get(name), shown); }

bool ScreenWidgets::Shown(const std::string& name) const {
  engine::GameObject* object = Get(name);
  return object && object->ActiveSelf();
}

void ScreenWidgets::SetText(const std::string& name, const std::string& text) const {
  if (engine::UILabel* label = Label(name)) label->SetText(text);
}

std::string ScreenWidgets::Text(const std::string& name) const {
  engine::UILabel* label = Label(name);
  // An empty answer means either a missing label or a label without text.
  return label ? label->Text() : std::string();
}

void ScreenWidgets::SetTextId(const std::string& name, int textId) const {
  SetText(name, Singleton<LanguageManager>::GetSingleton().GetInfoByID(textId));
}

void ScreenWidgets::SetSprite(const std::string& name, const std::string& sprite) const {
  if (engine::UISprite* widget = Sprite(name)) widget->SetSpriteName(sprite);
}

void ScreenWidgets::OnClick(const std::string& name, std::function<void()> handler) const {
  if (engine::GameObject* object = Get(name)) ViewTools::subscribeButtonEvent(object, std::move(handler));
}

void ScreenWidgets::ClearClicks(const std::string& name) const {
  // Screens that call OnClick at each opening on a tree they keep need this first, or the handlers
  // pile up and one click runs several.
  if (auto* button = Component<engine::UIButton>(name)) button->OnClickList().Clear();
}

void ScreenWidgets::SetCollider(const std::string& name, bool enabled) const {
  if (auto* collider = Component<engine::UIBoxCollider>(name)) collider->SetEnabled(enabled);
}

bool ScreenWidgets::ColliderEnabled(const std::string& name) const {
  auto* collider = Component<engine::UIBoxCollider>(name);
  return collider && collider->Enabled();
}

void ScreenWidgets::Restart(engine::UITweener* tween) {
  // The tween is used without a null test, so callers check it first, as Replay does. The rewind
  // comes before the play, so a half-finished tween starts over instead of going on from where it
  // stood.
  tween->SetEnabled(true);
  tween->ResetToBeginning();
  tween->PlayForward();
}

void ScreenWidgets::ReportMissing(const std::string& name, bool widgetFound) const {
  engine::GameObject* root = Root();
  const std::string screen = root ? root->Name() : std::string("(no tree)");
  // A screen asks for its widgets each time it opens; the fault is worth one line a session.
  static std::mutex mutex;
  // Keyed by screen and widget only: once a widget is reported as missing, a later lack of a
  // component under the same name stays silent.
  static std::set<std::pair<std::string, std::string>> reported;
  {
    // The lock covers only the set; it is released before the log is written. emplace both tests
    // and records the pair, and its false result means the fault was reported before.
    std::lock_guard lock(mutex);
    if (!reported.emplace(screen, name).second) return;
  }
  if (widgetFound) {
    Debuger::LogContentError(
        fmt::format("The widget {0} of the screen {1} lacks the component the screen needs", name, screen));
  } else {
    Debuger::LogContentError(fmt::format("The screen {0} has no widget named {1}", screen, name));
  }
}
