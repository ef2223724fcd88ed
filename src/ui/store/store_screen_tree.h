#pragma once
// The store screens build their tree from a UI template at each opening and destroy it at each close,
// releasing the template from the resource cache.

#include <string_view>

namespace engine {
class GameObject;
}
class ScreenWidgets;

namespace store_screens {

// The template's new tree, bound into `widgets`; null (with a log line under `tag`) without a template.
engine::GameObject* CreateTree(std::string_view templatePath, std::string_view tag, ScreenWidgets& widgets);
// Destroys the bound tree, unbinds it, releases the template and unloads what is no longer used.
void DestroyTree(std::string_view templatePath, ScreenWidgets& widgets);

}  // namespace store_screens
