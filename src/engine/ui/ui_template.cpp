/*
 * Registers the toolkit's component types with the template registry and builds UI object trees,
 * from a template or directly in code. InstantiateUI and CreateUIRoot both run
 * RegisterUIComponents first, so neither needs a setup call before it. The other functions work on
 * trees that already exist: they map names to objects, switch a tree on or off, attach click
 * callbacks and look up children, and each of them accepts a null object.
 */
#include "engine/ui/ui_template.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/spring_position.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_center_on_child.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_play_tween.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {
template <class T>
void RegisterOnce(ComponentRegistry& registry, const char* name) {
  // The lookup by name makes repeated calls harmless: a type already registered under this name
  // stays as it is.
  if (!registry.Find(name)) registry.Register<T>(name);
}

// Writes an object before its children, so when a root "A" has a child "A", the map ends up
// holding the child. The object must not be null; CollectObjectsByName checks the root before the
// recursion starts.
void Collect(GameObject* object, UINameMap& map) {
  map[object->Name()] = object;
  for (int i = 0, n = object->ChildCount(); i < n; ++i) Collect(object->ChildAt(i), map);
}
}  // namespace

void RegisterUIComponents() {
  auto& r = ComponentRegistry::Instance();
  RegisterOnce<UIRoot>(r, "UIRoot");
  RegisterOnce<UICamera>(r, "UICamera");
  RegisterOnce<UIPanel>(r, "UIPanel");
  RegisterOnce<UIWidget>(r, "UIWidget");
  RegisterOnce<UILabel>(r, "UILabel");
  RegisterOnce<UISprite>(r, "UISprite");
  RegisterOnce<UITexture>(r, "UITexture");
  RegisterOnce<UIBoxCollider>(r, "UIBoxCollider");
  RegisterOnce<UIButtonColor>(r, "UIButtonColor");
  RegisterOnce<UIButton>(r, "UIButton");
  RegisterOnce<UIToggle>(r, "UIToggle");
  RegisterOnce<UIInput>(r, "UIInput");
  RegisterOnce<UIEventListener>(r, "UIEventListener");
  RegisterOnce<UIGrid>(r, "UIGrid");
  RegisterOnce<UIScrollView>(r, "UIScrollView");
  RegisterOnce<UIDragScrollView>(r, "UIDragScrollView");
  RegisterOnce<UICenterOnChild>(r, "UICenterOnChild");
  RegisterOnce<SpringPosition>(r, "SpringPosition");
  RegisterOnce<SpringPanel>(r, "SpringPanel");
  RegisterOnce<UIPlayTween>(r, "UIPlayTween");
  RegisterOnce<TweenPosition>(r, "TweenPosition");
  RegisterOnce<TweenScale>(r, "TweenScale");
  RegisterOnce<TweenRotation>(r, "TweenRotation");
  RegisterOnce<TweenAlpha>(r, "TweenAlpha");
  RegisterOnce<TweenColor>(r, "TweenColor");
  RegisterOnce<TweenWidth>(r, "TweenWidth");
}

GameObject* InstantiateUI(std::string_view path, Transform* parent) {
  RegisterUIComponents();
  if (!parent) {
    if (UIRoot* root = UIRoot::First()) parent = root->GetTransform();
  }
  InstantiateOptions options;
  options.parent = parent;
  GameObject* object = InstantiatePath(path, options);
  if (!object) LogError(fmt::format("UIKT: ERROR: no UI template \"{0}\"", path));
  return object;
}

// Only the root takes the caller's name; the child is "Camera" whatever is passed. The layer is
// set on each of the two objects separately, so a change to one must be repeated for the other.
UIRoot* CreateUIRoot(std::string_view name) {
  RegisterUIComponents();
  GameObject* rootObject = GameObject::Create(std::string(name));
  rootObject->SetLayer(5);
  auto* root = rootObject->AddComponent<UIRoot>();
  GameObject* cameraObject = GameObject::Create("Camera", rootObject->GetTransform());
  cameraObject->SetLayer(5);
  cameraObject->AddComponent<UICamera>();
  return root;
}

UINameMap CollectObjectsByName(GameObject* root) {
  UINameMap map;
  if (root) Collect(root, map);
  return map;
}

void UITools::SetActive(GameObject* object, bool active) {
  if (!object) return;
  object->SetActive(active);
  // Runs on every call with true, even if the object was already active. The object is switched on
  // first, then its panels and widgets are told. Deactivating does none of this here.
  if (active) {
    for (UIPanel* panel : object->GetComponentsInChildren<UIPanel>()) panel->Refresh();
    for (UIWidget* widget : object->GetComponentsInChildren<UIWidget>()) widget->MarkChanged();
  }
}

bool UITools::AddClick(GameObject* object, std::function<void()> callback) {
  // A null object and an object without a button end the same way: a warning, false, and the
  // callback is dropped.
  auto* button = object ? object->GetComponent<UIButton>() : nullptr;
  if (!button) {
    LogWarning(fmt::format(
        "UIKT: no button on \"{0}\" to add a click to",
        (object ? object->Name() : std::string("(null)"))));
    return false;
  }
  button->AddOnClick(std::move(callback));
  return true;
}

GameObject* UITools::FindChild(GameObject* from, std::string_view path) {
  // Accepting null lets lookups be nested: a failed inner call simply makes the outer one answer
  // null too.
  if (!from) return nullptr;
  Transform* t = from->GetTransform()->Find(path);
  return t ? t->GetGameObject() : nullptr;
}

}  // namespace engine
