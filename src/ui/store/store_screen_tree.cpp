/*
 * Builds a screen's object tree from a loaded template and binds its widgets, then takes it down
 * in reverse order, giving up the template last.
 */
#include "ui/store/store_screen_tree.h"

#include <string>

#include "app/core/debuger.h"
#include "app/framework/screen_widgets.h"
#include "bridges/resources_manager.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_template.h"

namespace store_screens {

engine::GameObject* CreateTree(std::string_view templatePath, std::string_view tag, ScreenWidgets& widgets) {
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(templatePath);
  // On this path `widgets` keeps whatever binding it had.
  if (!tmpl) {
    Debuger::LogErrorFormat("{0}: ERROR: no template at {1}", std::string(tag), std::string(templatePath));
    return nullptr;
  }
  engine::RegisterUIComponents();
  engine::GameObject* root = engine::Instantiate(*tmpl);
  widgets.Bind(root);
  return root;
}

void DestroyTree(std::string_view templatePath, ScreenWidgets& widgets) {
  // The root is read before the unbinding below loses it; without a tree the template is still
  // released.
  if (engine::GameObject* root = widgets.Root()) engine::Object::Destroy(root);
  widgets.Bind(nullptr);
  ResourcesManager::Unload({templatePath});
  ResourcesManager::UnloadUnusedAssets();
}

}  // namespace store_screens
