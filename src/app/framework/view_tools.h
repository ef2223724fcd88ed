#pragma once
// Helpers the screens share: the name map of a tree (the screens look their widgets up through
// ScreenWidgets; the ball's model trees use the map as it is), button and activation helpers of the widget
// toolkit, and the entry points of the common dialogs and the toast.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/scene/handle.h"

class ViewTools {
 public:
  using Callback = std::function<void()>;
  using NameMap = std::unordered_map<std::string, engine::GameObject*>;

  // The object of that name in a name map, or null.
  static engine::GameObject* FindObject(const NameMap& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
  }

  // Object name to object over the root and all its descendants, inactive ones included, depth first with
  // parents before children; a later object of a name replaces the earlier one.
  static std::unordered_map<std::string, engine::GameObject*> CollectAllGameObjects(engine::GameObject* root);
  // Adds the callback to the click callbacks of the object's button.
  static void subscribeButtonEvent(engine::GameObject* object, Callback callback);
  static void SetActive(engine::GameObject* object, bool active);

  // A screen's tree made from its template, the widget toolkit's components registered first. Null when it
  // cannot be made; when there is no template at the path, missing is logged, its {0} the path.
  static engine::GameObject* InstantiateTemplate(std::string_view templatePath,
                                                 fmt::format_string<std::string_view> missing);
  // Destroys a screen's tree and forgets it, then lets the templates go, with every asset nothing holds any
  // more.
  static void DestroyTemplateTree(engine::Handle<engine::GameObject>& root,
                                  std::initializer_list<std::string_view> templatePaths);

  // Opens the two-button dialog, then sets the close button, the message, both button texts, the yes
  // button's background, the style and both callbacks (an empty callback clears the earlier one).
  static void ShowYesOrNoDialog(const std::string& message, const std::string& yesText, const std::string& noText,
                                Callback yes, Callback no, bool showClose, bool big);
  // The same without the yes button's background and without changing the style.
  // Kept without a caller: one of the operations ViewTools offers; nothing in the game uses it yet.
  static void ShowYesOrNoDialogNoBtnBg(const std::string& message, const std::string& yesText,
                                       const std::string& noText, Callback yes, Callback no, bool showClose);
  // Opens the one-button dialog, then sets message, button text, style and callback.
  static void ShowYesDialog(const std::string& message, const std::string& yesText, Callback yes, bool big);
  // Opens the toast with the text for that many seconds.
  static void ShowToast(const std::string& text, float seconds);
  // Opens a web address with the system's link opener; when it cannot be opened, a toast tells the player
  // (text kLinkNotOpenedText) and the answer is false.
  static bool OpenLink(const std::string& url);
  static constexpr int kLinkNotOpenedText = 512;
};
