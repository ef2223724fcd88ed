#pragma once
// LocalZindleViewModule ("LocalZindleViewModule"): the newest-world pop-up. It shows world 53's picture (the
// level-select card's choice: its show picture while its content is on the device, else its thumbnail,
// falling back to the packaged default), headline text 284 and a go button (text 149) that closes the pop-up
// and switches the home screen to the level-set tab; the close sprite only closes. Opening counts one showing.
// Tree: the template "Prefab/UI/LocalZindleUI" ("btn_go", "texture_level", "label_go", "label_new_level",
// "close"), made at each opening and destroyed and released at each closing.

#include <string>

#include "app/framework/module.h"
#include "engine/scene/handle.h"

namespace engine {
class UILabel;
class UITexture;
}  // namespace engine

class LocalZindleDataModule;

class LocalZindleViewModule : public ViewModule {
 public:
  static constexpr const char* kTemplatePath = "Prefab/UI/LocalZindleUI";
  static constexpr const char* kDefaultPicture = "Base/Texture/default_world";

  std::string GetName() const override;
  void SubscribeEvents(EventSystem&) override {}
  void HandleEvent(const EventObject&) override {}
  engine::GameObject* OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() {}

  void OnClickGo();
  void OnClickClose();

  engine::GameObject* Root() const { return m_root.Get(); }

 private:
  LocalZindleDataModule* mData = nullptr;
  engine::Handle<engine::GameObject> m_root;
  engine::Handle<engine::UITexture> m_picture;
  engine::Handle<engine::UILabel> m_goLabel, m_headline;
};
