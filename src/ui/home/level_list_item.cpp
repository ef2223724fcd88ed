/*
 * Fills one list card from a world node and reports a tap on it. SetData copies the node into
 * mData, sets the texts, stars, crowns and colours from the saved progress, then has ShowPicture
 * choose the image. The widgets are looked up once and held by handles, so a prefab without some
 * of them still works. OnClick relies on mData, and a card that was never filled ignores taps.
 */
#include "ui/home/level_list_item.h"

#include <fmt/format.h>

#include <string>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "data/language_manager.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "render/look/image_tools.h"
#include "render/look/material_manager.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/progress_manager.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/login_view_module.h"

namespace {

constexpr const char* kDefaultPicture = "Base/Texture/default_world";

bool ReadsDownloads() {
  const MaterialManager* materials = MaterialManager::m_materialManager;
  return materials && materials->IsReadVxr();
}

bool Present(int level) {
  return LoginDataModule::GetIsPerfectForLevelNumber(level);
}

// The packaged picture of index k of a list of paths; null when the list has no such entry or it is absent.
std::shared_ptr<engine::UIImage> Packaged(const std::vector<std::string>& paths, int k) {
  // The lower bound matters because callers pass level - 1: level 0 gives -1, which the cast would
  // turn into a huge index.
  if (k < 0 || k >= static_cast<int>(paths.size()) || paths[static_cast<std::size_t>(k)].empty()) return nullptr;
  return engine::UIImage::Load(paths[static_cast<std::size_t>(k)]);
}

void Show(const engine::Handle<engine::GameObject>& object, bool show) {
  if (engine::GameObject* o = object.Get()) o->SetActive(show);
}

}  // namespace

void LevelListItem::Awake() { FindWidgets(); }

// Both Awake and SetData call this, so a card can be filled before its Awake has run. The m_found
// guard keeps the second call from adding another click handler, which would send each tap twice.
void LevelListItem::FindWidgets() {
  if (m_found) return;
  m_found = true;
  const auto w = ScreenWidgets::Of(GetGameObject());
  m_icon = w.Find<engine::UITexture>("icon");
  m_new = w.Find("new");
  for (int i = 0; i < 6; ++i) m_stars[i] = w.Find("star" + std::to_string(i + 1));
  for (int i = 0; i < 3; ++i) m_crown[i] = w.Find("crown" + std::to_string(i + 1));
  m_crowns = w.Find("crowns");
  m_crownsBg = w.Find("crownsBg");
  m_gem = w.Find("gem");
  m_name = w.Find<engine::UILabel>("name");
  m_gemLabel = w.Find<engine::UILabel>("gemLabel");
  m_progress = w.Find<engine::UILabel>("progress");
  m_indexLabel = w.Find<engine::UILabel>("index");
  m_background = w.Find<engine::UIWidget>("background");
  m_halo = w.Find<engine::UIWidget>("halo");
  m_light = w.Find<engine::UIWidget>("light");
  if (engine::UIWidget* background = m_background.Get()) {
    if (auto* button = background->GetComponent<engine::UIButton>()) {
      // The handler holds a handle instead of the raw pointer, so a click that arrives after the
      // card is gone does nothing.
      engine::Handle<LevelListItem> self(this);
      button->AddOnClick([self] {
        if (LevelListItem* me = self.Get()) me->OnClick();
      });
    }
  }
  // A picture already given to the card is kept; otherwise it gets one of the default size.
  if (!m_texture) m_texture = std::make_shared<engine::UIImage>(kTextureWidth, kTextureHeight, GetGameObject()->Name() + "_texture");
}

void LevelListItem::SetData(const SelectView::WorldNode& node) {
  FindWidgets();
  mData = node;
  const int level = node.m_levelNumber;
  // A difficulty of 4 shows star1 to star4 and hides the other two; hiding matters because cards
  // are reused for other worlds.
  for (int k = 1; k <= 6; ++k) Show(m_stars[k - 1], node.m_LevelDifficulty >= k);
  auto& texts = Singleton<LanguageManager>::GetSingleton();
  if (engine::UILabel* name = m_name.Get()) name->SetText(texts.GetInfoByID(node.m_skinFonts.m_levelNameLanguageID));
  Show(m_new, level == SelectView::NEW_LEVEL && texts.GetCurrentLanguage() != LanguageType::ChineseSimplified);

  // ProgressManager counts levels from zero, hence level - 1, while DiamondCrownUtil takes the
  // level number itself.
  const int got = ProgressManager::GetGems(level - 1);
  const auto& totals = Singleton<DiamondCrownUtil>::GetSingleton();
  const int total = totals.GetDiamondsByWorld(level);
  if (engine::UILabel* gems = m_gemLabel.Get()) {
    gems->SetText(fmt::format("{0}/{1}", got, total));
    gems->SetColor(got == total ? kFullColor : kPlainColor);
  }
  const int progress = ProgressManager::GetProgress(level - 1);
  if (engine::UILabel* label = m_progress.Get()) {
    label->SetText(fmt::format("{0}%", progress));
    label->SetColor(progress > 99 ? kDoneColor : kPlainColor);
  }
  const bool crowns = totals.ifUseCrownInWorld(level);
  Show(m_crowns, crowns);
  Show(m_crownsBg, crowns);
  const int crownCount = ProgressManager::GetCrowns(level - 1);
  // Worlds without crowns hide all three whatever the record says; with crowns, a count of 2 shows
  // crown1 and crown2.
  for (int i = 0; i < 3; ++i) Show(m_crown[i], crowns && crownCount > i);
  // On worlds with crowns the progress label and the gem both sit 15 units lower: -89 against -74,
  // and -43 against -28.
  if (engine::UILabel* label = m_progress.Get()) label->GetTransform()->SetLocalPosition({197, crowns ? -89.0f : -74.0f, 0});
  if (engine::GameObject* gem = m_gem.Get()) gem->GetTransform()->SetLocalPosition({148, crowns ? -43.0f : -28.0f, 0});

  ShowPicture(level);
  if (engine::UILabel* index = m_indexLabel.Get()) index->SetText(fmt::format("{0}/{1}", m_index + 1, m_allCount));
}

// Tries the packaged picture, then the downloaded one, then the default. A packaged show picture
// also marks the level as packaged: if its content is not complete the thumbnail is used, and a
// missing thumbnail leads straight to the default without trying the downloads.
void LevelListItem::ShowPicture(int level) {
  const int k = level - 1;
  const bool complete = Present(level);
  std::shared_ptr<engine::UIImage> picture;
  m_defaultTexture.reset();
  // These lists stand in while no MaterialManager exists. They are static because the references
  // below bind to them and because they need building only once.
  static const std::vector<std::string> kShows = MaterialManager::DefaultWorldPictures(false);
  static const std::vector<std::string> kThumbnails = MaterialManager::DefaultWorldPictures(true);
  const MaterialManager* materials = MaterialManager::m_materialManager;
  const std::vector<std::string>& shows = materials ? materials->WorldShowTextures : kShows;
  const std::vector<std::string>& thumbnails = materials ? materials->WorldThumbnailTextures : kThumbnails;
  if (auto packagedShow = Packaged(shows, k)) {
    m_defaultTexture = complete ? packagedShow : Packaged(thumbnails, k);
    picture = m_defaultTexture;
  } else if (ReadsDownloads()) {
    // The downloaded show picture (content complete) or thumbnail, copied into the card's own picture.
    if (auto texture = ImageTools::GetWorldNodeTexture(level, kDefaultPicture)) {
      auto decoded = engine::UIImage::FromTexture(*texture);
      // Pixels are copied only when both sizes match, so the card goes on using the same image
      // object; a picture of another size is shown as its own image instead.
      if (m_texture && decoded->Width() == m_texture->Width() && decoded->Height() == m_texture->Height()) {
        m_texture->MutablePixels() = decoded->Pixels();
        m_texture->Touch();
        picture = m_texture;
      } else {
        picture = decoded;
      }
    }
  }
  if (!picture) {
    m_defaultTexture = engine::UIImage::Load(kDefaultPicture);
    picture = m_defaultTexture;
  }
  if (engine::UITexture* icon = m_icon.Get()) icon->SetTexture(picture);
}

// The card's own m_texture stays, ready for the next world; whoever destroys the card must release
// that one separately.
void LevelListItem::ClearTexture() {
  if (engine::UITexture* icon = m_icon.Get()) icon->SetTexture(nullptr);
  m_defaultTexture.reset();
}

std::shared_ptr<engine::UIImage> LevelListItem::Picture() const {
  engine::UITexture* icon = m_icon.Get();
  return icon ? icon->GetTexture() : nullptr;
}

void LevelListItem::SetLightAlpha(float alpha) {
  if (engine::UIWidget* light = m_light.Get()) light->SetAlpha(alpha);
}

float LevelListItem::LightAlpha() const {
  engine::UIWidget* light = m_light.Get();
  return light ? light->GetColor().a : 0.0f;
}

// The carousel is told that it is entered from the list before it gets the key to move to. The
// last event reaches LevelListViewModule, which remembers the level and jumps to this card at its
// next opening. Without a home view the key falls back to 0.
void LevelListItem::OnClick() {
  if (!mData) return;
  const int level = mData->m_levelNumber;
  auto& bus = Singleton<EventSystem>::GetSingleton();
  bus.DispatchEvent(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, LoginViewModule::SelectType::ListIn);
  auto* home = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  const int key = home ? home->getIndexByLevelNumber(level) : 0;
  bus.DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(key, false, 0.3f, false));
  bus.DispatchEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIEWNUMBER, level);
}
