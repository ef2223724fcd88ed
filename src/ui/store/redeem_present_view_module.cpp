#include "ui/store/redeem_present_view_module.h"

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "data/language_manager.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "net/resources_manager.h"
#include "ui/home/level_information_data_module.h"
#include "ui/store/store_modules.h"

namespace {
ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }
std::string Text(int id) { return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id); }
}  // namespace

std::string RedeemPresentViewModule::GetName() const { return ViewsName::RedeemPresentViewModule; }

engine::GameObject* RedeemPresentViewModule::OnCreate() {
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kTemplate);
  if (!tmpl) {
    Debuger::LogErrorFormat("STOR: ERROR: no template for the celebration pop-up at {0}", kTemplate);
    return nullptr;
  }
  engine::RegisterUIComponents();
  engine::GameObject* root = engine::Instantiate(*tmpl);
  if (!root) return nullptr;
  m_w.Bind(root);
  m_w.OnClick("btn_continue", [this] { OnClickContinue(); });
  return root;
}

void RedeemPresentViewModule::OnOpen() {
  auto& modules = Singleton<DataModuleManager>::GetSingleton();
  m_w.Show("level", unlockLevel);
  m_w.Show("role", !unlockLevel);
  if (unlockLevel) {
    auto* trials = modules.GetDataModule<LevelInformationDataModule>(DataNames::LevelInformationDataModule);
    const std::string path = trials ? trials->CurrentData().redeemLevelIconPath : std::string();
    if (auto* picture = m_w.Component<engine::UITexture>("texture_level")) {
      if (std::shared_ptr<engine::UIImage> image = engine::UIImage::Load(path)) picture->SetTexture(image);
    }
    m_w.SetTextId("title", 105);
  } else if (auto* roles = modules.GetDataModule<RoleFragCollectDataModule>(DataNames::RoleFragCollectDataModule)) {
    const auto& messages = roles->Messages();
    if (const auto it = messages.find(roles->mCenterType); it != messages.end()) {
      m_w.SetSprite("sprite_role", it->second.mAltasRoleName);
      m_w.SetText("title", FormatText(Text(311), {Text(it->second.mTitleID)}));
    }
  }
  m_w.SetTextId("label_continue", 262);
  m_w.Replay<engine::TweenScale>("light");
}

void RedeemPresentViewModule::OnClickContinue() { Views().CloseView(GetName()); }

void RedeemPresentViewModule::OnClose() {
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
  unlockLevel = false;
  // Taken before it runs: what it starts may open this pop-up again with a callback of its own.
  std::function<void()> done = std::move(callBack);
  callBack = nullptr;
  if (done) done();
}
