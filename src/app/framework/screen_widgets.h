#pragma once
// The widgets of one screen tree by child name, as every screen finds them: collected once when the tree
// is bound, looked up by the names their templates promise. A name the tree lacks answers null, and every
// helper then does nothing, so a screen whose template misses a widget still runs.
//
// Find<T> is the look-up of a widget the screen needs: when the tree has no widget of that name, or the
// widget lacks the component, it writes a content fault naming the screen and the widget (once a session
// for each), so a damaged template is plain in the log. Get and Component ask quietly, for the widgets a
// template may or may not have.

#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class UISprite;
class UIBasicSprite;
class UIPlayTween;
class UITweener;
}  // namespace engine

class ScreenWidgets {
 public:
  // The widgets of that tree, bound.
  static ScreenWidgets Of(engine::GameObject* root) {
    ScreenWidgets widgets;
    widgets.Bind(root);
    return widgets;
  }
  void Bind(engine::GameObject* root);
  engine::GameObject* Root() const { return m_root.Get(); }
  engine::GameObject* Get(const std::string& name) const;
  template <class T>
  T* Component(const std::string& name) const {
    engine::GameObject* object = Get(name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // The T of a widget the screen needs (the widget itself when T is the object); null, with the fault
  // written, when the tree lacks either.
  template <class T = engine::GameObject>
  T* Find(const std::string& name) const {
    engine::GameObject* object = Get(name);
    T* found = nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      found = object;
    } else {
      found = object ? object->GetComponent<T>() : nullptr;
    }
    if (!found) ReportMissing(name, object != nullptr);
    return found;
  }
  engine::UILabel* Label(const std::string& name) const;
  engine::UISprite* Sprite(const std::string& name) const;

  void Show(const std::string& name, bool shown) const;
  bool Shown(const std::string& name) const;
  void SetText(const std::string& name, const std::string& text) const;
  std::string Text(const std::string& name) const;
  // The label shows the language text of that id.
  void SetTextId(const std::string& name, int textId) const;
  void SetSprite(const std::string& name, const std::string& sprite) const;
  // Adds a click handler to the widget's button.
  void OnClick(const std::string& name, std::function<void()> handler) const;
  // Removes every click handler of the widget's button.
  void ClearClicks(const std::string& name) const;
  // Switches the widget's touch collider on or off.
  void SetCollider(const std::string& name, bool enabled) const;
  bool ColliderEnabled(const std::string& name) const;
  // The first tween of that kind on the widget.
  template <class T>
  T* Tween(const std::string& name) const {
    return Component<T>(name);
  }
  // Rewinds the widget's tween of that kind and plays it forward.
  template <class T>
  void Replay(const std::string& name) const {
    if (T* tween = Tween<T>(name)) Restart(tween);
  }
  static void Restart(engine::UITweener* tween);

 private:
  void ReportMissing(const std::string& name, bool widgetFound) const;

  engine::Handle<engine::GameObject> m_root;
  std::unordered_map<std::string, engine::Handle<engine::GameObject>> m_widgets;
};
