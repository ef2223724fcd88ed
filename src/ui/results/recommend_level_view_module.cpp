/*
 * Builds the recommended-level pop-up from its template, fills it for the current level and hands
 * the player on to the login view when play is pressed. Creation binds the widget tree and fetches
 * the data module; opening wires the buttons, then chooses a picture, the texts and the colours.
 * The chosen level stays in mLevel, which is what the play button later passes on. Closing
 * destroys the tree and unloads the template, so creation has to run again before the next
 * opening.
 */
#include "ui/results/recommend_level_view_module.h"

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/scene/game_object.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/downloaded_textures.h"
#include "render/look/material_manager.h"
#include "render/look/world_texture_names.h"
#include "save/encode_config.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/login_view_module.h"
#include "ui/shared/recommend_level_data_module.h"

namespace {

bool IsContentHere(int level) {
  return LoginDataModule::GetIsPerfectForLevelNumber(level);
}

// A downloaded picture of the level from one of the look's lists, when its file is here.
std::shared_ptr<engine::UIImage> Downloaded(const std::vector<TextureEntry>& list, int level) {
  // Levels count from 1 and the lists from 0, so level 3 reads entry 2. Level 0 would turn into a
  // huge unsigned index, which the size check below rejects before the list is touched.
  const size_t index = static_cast<size_t>(level - 1);
  const DownloadedTextures& files = DownloadedTextures::Current();
  if (index >= list.size() || !files.Exists(list[index])) return nullptr;
  const auto texture = files.Load(list[index]);
  return texture ? engine::UIImage::FromTexture(*texture) : nullptr;
}

// A missing object, or one without a widget, is passed over, so a template lacking one of the
// tinted parts still opens.
void Tint(const ScreenWidgets& w, const std::string& name, const engine::Color& colour) {
  if (engine::GameObject* object = w.Get(name)) {
    if (auto* widget = object->GetComponent<engine::UIWidget>()) widget->SetColor(colour);
  }
}

}  // namespace

std::string RecommendLevelViewModule::PicturePath(int level, bool contentHere) {
  return contentHere ? world_textures::ShowPath(level) : world_textures::ThumbnailPath(level);
}

engine::GameObject* RecommendLevelViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "RLVM: ERROR: no template for the recommended-level pop-up at {0}");
  if (!root) return nullptr;
  m_w.Bind(root);
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RecommendLevelDataModule>(DataNames::RecommendLevelDataModule);
  return root;
}

void RecommendLevelViewModule::OnOpen() {
  // Old handlers go before new ones are added, so one press runs each handler once.
  m_w.ClearClicks("close_pic");
  m_w.ClearClicks("btn_go");
  m_w.OnClick("close_pic", [this] { OnClickClose(); });
  m_w.OnClick("btn_go", [this] { OnClickPlay(); });
  // Written before the level is looked at, so an opening that finds level 0 and closes itself
  // still leaves the mark.
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
  mLevel = RecommendLevelDataModule::CurrentLevel();
  // Level 0 stands for no level. The return matters, because closing tears down the tree that the
  // lines below would fill.
  if (mLevel == 0) {
    Views().CloseView(GetName());
    return;
  }
  const bool here = IsContentHere(mLevel);
  MaterialManager* look = MaterialManager::m_materialManager;
  std::shared_ptr<engine::UIImage> picture;
  // With downloaded pictures the order is show picture, thumbnail, packaged default. If level 3
  // has its content but no show picture file, its thumbnail is tried next. Without a material
  // manager the packaged paths are used.
  if (look && look->IsReadVxr()) {
    if (here) picture = Downloaded(MaterialManager::m_worldShowVxrPaths, mLevel);
    if (!picture) picture = Downloaded(MaterialManager::m_worldThumbnailVxrPaths, mLevel);
  } else {
    picture = engine::UIImage::Load(PicturePath(mLevel, here));
  }
  if (!picture) picture = engine::UIImage::Load(kDefaultPicture);
  if (auto* texture = m_w.Component<engine::UITexture>("texture_level")) texture->SetTexture(picture);
  m_w.SetText("label_title", Text(TextId::RecommendedWorldTitle));
  m_w.SetText("label_explain", Text(TextId::RecommendedWorldExplanation));
  m_w.SetText("label_go", Text(TextId::Play));
  // Picture, title, explanation and button text are already set here, so missing data or an
  // unlisted level costs only the subtitle and the colours.
  if (!mData) return;
  const auto it = mData->levelAttributeDic.find(mLevel);
  if (it == mData->levelAttributeDic.end()) return;
  const auto& look2 = it->second;
  m_w.SetText("label_subtitle", Text(look2.mLanguageId));
  Tint(m_w, "label_title", look2.mTitleColor);
  Tint(m_w, "label_subtitle", look2.mSubTitleColor);
  Tint(m_w, "sprite_light", look2.mOutlineColor);
  Tint(m_w, "banner", look2.mMidColor);
  Tint(m_w, "bg_front", look2.mFrontBgColor);
}

void RecommendLevelViewModule::OnClickPlay() {
  Views().CloseAllView();
  // The level is handed over before the login view opens, so it is already in place when that view
  // starts. Without a login module the view is still requested, just with no level passed.
  if (auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule)) login->m_NextToLevel = mLevel;
  Views().OpenView(ViewsName::LoginViewModule);
}

void RecommendLevelViewModule::OnClickClose() { Views().CloseView(GetName()); }

void RecommendLevelViewModule::OnClose() {
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  // Unbinding keeps later widget lookups from reaching the destroyed tree.
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
  ResourcesManager::UnloadUnusedAssets();
}
