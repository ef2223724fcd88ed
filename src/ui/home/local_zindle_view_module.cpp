/*
 * Builds the newest-world pop-up, fills it and takes it down. OnCreate must come first: it makes
 * the tree and stores the handles and data module that OnOpen uses. The two buttons only ask the
 * view manager to close the view, while OnClose does the teardown. The go button also sends a bus
 * event, which the login view turns into a tab switch.
 */
#include "ui/home/local_zindle_view_module.h"

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/image_tools.h"
#include "ui/home/local_zindle_data_module.h"
#include "ui/home/logo_view.h"

namespace {
}  // namespace

std::string LocalZindleViewModule::GetName() const { return ViewsName::LocalZindleViewModule; }

engine::GameObject* LocalZindleViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplatePath, "LZVM: ERROR: no newest-world pop-up template at {0}");
  if (!root) return nullptr;
  m_root = root;
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LocalZindleDataModule>(DataNames::LocalZindleDataModule);
  const auto w = ScreenWidgets::Of(root);
  m_picture = w.Find<engine::UITexture>("texture_level");
  m_goLabel = w.Find<engine::UILabel>("label_go");
  m_headline = w.Find<engine::UILabel>("label_new_level");
  // A template without this button still opens, just without the click. The callback holds the
  // bare module pointer, so the module has to outlive the tree.
  if (engine::GameObject* go = w.Find("btn_go")) ViewTools::subscribeButtonEvent(go, [this] { OnClickGo(); });
  if (engine::GameObject* close = w.Find("close")) {
    ViewTools::subscribeButtonEvent(close, [this] { OnClickClose(); });
  }
  return root;
}

void LocalZindleViewModule::OnOpen() {
  if (mData) mData->SetShowed();
  if (engine::UITexture* picture = m_picture.Get()) {
    auto texture = ImageTools::GetWorldNodeTexture(LocalZindleDataModule::kNewestLevel, kDefaultPicture);
    // The default picture is named twice: the lookup gets it as its fallback, and it is loaded
    // here if the lookup still yields nothing.
    picture->SetTexture(texture ? engine::UIImage::FromTexture(*texture) : engine::UIImage::Load(kDefaultPicture));
  }
  LanguageManager::SetUILabelText(284, m_headline);
  LanguageManager::SetUILabelText(149, m_goLabel);
}

void LocalZindleViewModule::OnClose() {
  // The handle is cleared only after the root has been read from it for destruction.
  if (engine::GameObject* root = m_root.Get()) engine::Object::Destroy(root);
  m_root = nullptr;
  m_picture = nullptr;
  m_goLabel = m_headline = nullptr;
  ResourcesManager::Unload({kTemplatePath});
  ResourcesManager::UnloadUnusedAssets();
}

void LocalZindleViewModule::OnClickGo() {
  Views().CloseView(ViewsName::LocalZindleViewModule);
  // The payload has to be a LogoView::TabNames value, because the login view reads exactly that
  // type and ignores the event otherwise.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_TABNAME, LogoView::TabNames::LevelSet);
}

void LocalZindleViewModule::OnClickClose() { Views().CloseView(ViewsName::LocalZindleViewModule); }
