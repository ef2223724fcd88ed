/*
 * Shows a picture guide for one reward level on request. The opening event carries the level
 * number; HandleEvent stores it, loads the picture and opens the view just when the picture was
 * found. OnCreate then builds the tree, and OnOpen fills it from the stored number and picture, so
 * both must be set before OpenView. The guide button sends the carousel a move request and closes
 * the view, and OnClose releases the tree and the picture.
 */
#include "ui/home/reward_level_guide_view_module.h"

#include <fmt/format.h>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "data/text_ids.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/material_manager.h"
#include "save/encode_config.h"
#include "save/persistant_date_time.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/login_view_module.h"
#include "ui/home/select_view.h"
#include "ui/home/unlock_screens.h"

namespace {

using namespace unlock_screens;

// The guide's picture: from the downloaded content in downloaded-content mode, else from the package.
std::shared_ptr<engine::UIImage> LoadPicture(const std::string& path) {
  const MaterialManager* materials = MaterialManager::m_materialManager;
  if (materials && materials->IsReadVxr()) {
    auto& resources = engine::Resources::Instance();
    // In downloaded-content mode a missing file gives null at once, with no second look in the
    // package.
    if (!resources.Exists(path, engine::ResourceRoot::PersistentData)) return nullptr;
    auto asset = resources.LoadAsset(path, engine::ResourceRoot::PersistentData);
    return asset ? engine::UIImage::FromEncoded(asset->Bytes(), path) : nullptr;
  }
  if (!engine::Resources::Instance().Exists(path)) return nullptr;
  return engine::UIImage::Load(path);
}

}  // namespace

std::string RewardLevelGuideViewModule::GetName() const { return ViewsName::RewardLevelGuideViewModule; }

void RewardLevelGuideViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void RewardLevelGuideViewModule::HandleEvent(const EventObject& eventObject) {
  // The subscription also delivers language changes while the guide is closed; OnLanguageChange
  // returns early when there is no tree.
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LANGUAGE)) {
    OnLanguageChange();
    return;
  }
  if (!eventObject.Is(LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE)) return;
  const int* level = eventObject.PayloadAs<int>();
  // Without an int payload there is no level to show, and the stored number and picture stay as
  // they were.
  if (!level) return;
  m_levelNum = *level;
  m_bgTexture = LoadPicture(kPicturePrefix + std::to_string(m_levelNum));
  if (!m_bgTexture) {
    Debuger::LogFormat("RWGD: no guide picture for level {0}; the guide is not shown", m_levelNum);
    return;
  }
  Views().OpenView(GetName());
}

engine::GameObject* RewardLevelGuideViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "RWGD: ERROR: no template for the reward-level guide at {0}");
  if (!root) return nullptr;
  m_w.Bind(root);
  m_w.OnClick("Sprite_close", [this] { closeHandler(); });
  m_w.OnClick("Button_guide", [this] { guideHandler(); });
  return root;
}

void RewardLevelGuideViewModule::OnOpen() {
  OnLanguageChange();
  if (auto* picture = m_w.Component<engine::UITexture>("bgTexture")) picture->SetTexture(m_bgTexture);
  // The shown mark is stored under a key made for this level, while the opening time below goes
  // under one key shared by all levels, so each opening overwrites the last time.
  EncodeConfig::setConfig(EncodeConfig::KeyName(EncodeConfig::Key::KEY_REWARD_GUIDE, m_levelNum), "OpenOver");
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_XIAO_KAIPING_TIME,
                                 std::to_string(Persistant::DateTime::TicksOf(DateTimeTool::NowTime())));
}

void RewardLevelGuideViewModule::OnLanguageChange() {
  if (!m_w.Root()) return;
  m_w.SetTextId("Label_flag", 145);
  // The node is found by its reward level, and its own level number is what the texts use. A node
  // with level number 4 puts 4 in the first line and 5 in the second; with no node they show 0 and
  // 1.
  const SelectView::WorldNode* node = ExtendedView::GetWorldNodeByRewardLevelNumber(SelectView::m_worlds, m_levelNum);
  const int level = node ? node->m_levelNumber : 0;
  m_w.SetText("Label_info", FormatText(Text(TextId::RewardGuideFirstLine), {std::to_string(level)}) + "\n" +
                                FormatText(Text(TextId::RewardGuideSecondLine), {std::to_string(level + 1)}));
  m_w.SetTextId("Label_guide", 149);
  // Level names sit in the text table from 10000 up: level 12 uses text 10012.
  m_w.SetTextId("Label_Level_Name", 10000 + m_levelNum);
}

void RewardLevelGuideViewModule::guideHandler() {
  const int key = CarouselKey(m_levelNum);
  Bus().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, key == 1, 0.3f, false));
  Views().CloseView(GetName());
}

void RewardLevelGuideViewModule::closeHandler() { Views().CloseView(GetName()); }

void RewardLevelGuideViewModule::clear() {
  m_w.Bind(nullptr);
  m_bgTexture = nullptr;
}

void RewardLevelGuideViewModule::OnClose() {
  // The root is read before clear(), which binds the widgets to null and would lose the pointer.
  // The picture is released before the unload below, so that this view no longer holds it at that
  // point.
  engine::GameObject* root = m_w.Root();
  clear();
  if (root) engine::Object::Destroy(root);
  ResourcesManager::UnloadUnusedAssets();
}
