#pragma once
// The widgets of one screen tree by child name, as the run's screens find them: collected once when the
// tree is bound, looked up by the names their templates promise. A name the tree lacks answers null, and
// every helper then does nothing, so a screen whose template misses a widget still runs.

#include <functional>
#include <map>
#include <string>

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
  void Bind(engine::GameObject* root);
  engine::GameObject* Root() const { return m_root.Get(); }
  engine::GameObject* Get(const std::string& name) const;
  template <class T>
  T* Component(const std::string& name) const {
    engine::GameObject* object = Get(name);
    return object ? object->GetComponent<T>() : nullptr;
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
  engine::Handle<engine::GameObject> m_root;
  std::map<std::string, engine::Handle<engine::GameObject>> m_widgets;
};
