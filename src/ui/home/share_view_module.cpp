/*
 * Fills a share card with the last run's results, captures the screen as a PNG, hands the picture
 * to the share sheet and closes itself. OnOpen fills the card through Share, which ends by
 * starting the capture coroutine, and then starts a timed close. OnScreenCapture waits for the
 * frame, writes the file and, for the result picture, shares it and asks for a close at the end of
 * the frame. OnClose stops both kinds of coroutine before the handles are cleared and the tree is
 * destroyed.
 */
#include "ui/home/share_view_module.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/core/constants.h"
#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "engine/device/device.h"
#include "engine/platform/share_sheet.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/look/image_tools.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "save/records/diamond_crown_util.h"
#include "save/records/progress_manager.h"
#include "ui/home/home_data_modules.h"
#include "ui/home/select_view.h"

namespace {

// Being a plain function, this overload is preferred over the template below for game object
// handles; the template is for widgets, whose game object has to be fetched first.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) { ViewTools::SetActive(object.Get(), active); }
template <class T>
void SetActive(const engine::Handle<T>& widget, bool active) {
  if (T* w = widget.Get()) ViewTools::SetActive(w->GetGameObject(), active);
}

// The store address the share text carries: the boot scene's constants, else the package's default.
std::string StoreAddress() {
  engine::Scene* scene = engine::Scene::Active();
  const Constants* constants = scene ? scene->FindObjectOfType<Constants>(true) : nullptr;
  // The fallback applies when there is no active scene or it holds no constants object.
  return constants ? constants->RateGame : ServerSettings::Get().RateGame;
}

// The built-in show picture of a world, else the downloaded one, the thumbnail or the default picture.
std::shared_ptr<engine::UIImage> WorldPicture(int level) {
  const MaterialManager* materials = MaterialManager::m_materialManager;
  // Levels count from 1 and the list from 0, so level 3 reads entry 2. The range check keeps level
  // 0 and worlds beyond the list away from the indexing.
  if (materials && level >= 1 && level <= static_cast<int>(materials->WorldShowTextures.size())) {
    const std::string& path = materials->WorldShowTextures[static_cast<std::size_t>(level - 1)];
    if (!path.empty()) {
      // An empty path or a picture that fails to load falls through to ImageTools instead of
      // ending the search.
      if (auto image = engine::UIImage::Load(path)) return image;
    }
  }
  auto texture = ImageTools::GetWorldNodeTexture(level, ImageTools::kDefaultWorldPicture);
  // Null means no picture at all, and Share then leaves the template's own texture in place.
  return texture ? engine::UIImage::FromTexture(*texture) : nullptr;
}

}  // namespace

std::string ShareViewModule::GetName() const { return ViewsName::ShareViewModule; }

engine::GameObject* ShareViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplatePath, "SHAR: ERROR: no share card template at {0}");
  if (!root) return nullptr;
  m_gameobject = root;
  const auto w = ScreenWidgets::Of(root);
  crownContainer = w.Find("CrownContainer");
  // Index 0 to 2 maps to "CrownFront1" to "CrownFront3", the same order in which Share lights
  // them.
  for (int i = 0; i < 3; ++i) crowns[i] = w.Find("CrownFront" + std::to_string(i + 1));
  diamondSprite = w.Find<engine::UISprite>("diamondSprite");
  worldPicture = w.Find<engine::UITexture>("xuanguan");
  background = w.Find<engine::UITexture>("yuanjing");
  nameLabel = w.Find<engine::UILabel>("name");
  levelTitle = w.Find<engine::UISprite>("levelname");
  currentDiamond = w.Find<engine::UILabel>("currentdiamond");
  currentDiamondMax = w.Find<engine::UILabel>("currentdiamondmax");
  currentScore = w.Find<engine::UILabel>("currentscore");
  return root;
}

void ShareViewModule::OnOpen() {
  Share();
  // The timed close is started regardless of how the capture goes, so the card does not depend on
  // the capture to be closed.
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_PROCESS_LOADING, close(true));
}

// Pads a single digit with a space to keep two characters: 7 gives " 7" and 12 gives "12".
std::string ShareViewModule::GemsText(int gems) { return gems < 10 ? " " + std::to_string(gems) : std::to_string(gems); }

void ShareViewModule::Share() {
  const int level = GameManager::WorldNum();
  // The last-run records of ProgressManager are read by zero-based index, while the crown,
  // diamond, color and picture lookups take the level itself; mixing them up would show a
  // neighbouring world's numbers.
  const int index = level - 1;
  DiamondCrownUtil totals;
  engine::Transform* picture = worldPicture ? worldPicture->GetTransform() : nullptr;
  auto setPictureScale = [picture](float s) {
    if (picture) picture->SetLocalScale({s, s, 1});
  };
  // Worlds 1 to 10 have their title drawn as a sprite and show no crowns here; from 11 on the name
  // is text styled from the world catalogue.
  if (level < 11) {
    SetActive(nameLabel, false);
    SetActive(levelTitle, true);
    if (engine::UISprite* title = levelTitle.Get()) {
      title->SetSpriteName("WorldTitle" + std::to_string(level));
      // Has to follow the name change, because the size is taken from the sprite now set.
      title->MakePixelPerfect();
    }
    SetActive(crownContainer, false);
    setPictureScale(1);
  } else {
    SetActive(nameLabel, true);
    SetActive(levelTitle, false);
    if (engine::UILabel* label = nameLabel.Get()) {
      // A level absent from the catalogue leaves the label shown with the template's text and
      // style.
      if (const auto* node = ExtendedView::GetWorldNodeByLevelNumber(SelectView::m_worlds, level)) {
        label->SetText(Singleton<LanguageManager>::GetSingleton().GetInfoByID(node->m_skinFonts.m_levelNameLanguageID));
        label->SetFontSize(node->m_skinFonts.m_levelNameFontSize);
        label->SetColor(node->m_skinColors.m_levelName);
        label->SetEffectColor(node->m_skinColors.m_levelNameEffect);
      }
    }
    if (totals.ifUseCrownInWorld(level)) {
      SetActive(crownContainer, true);
      // The world picture shrinks to 0.85 beside the crowns; the other branches set it back to 1
      // explicitly.
      setPictureScale(0.85f);
      const int won = ProgressManager::GetLastCrowns(index);
      // Lights the crowns from the left: with 2 won, crowns 0 and 1 are on and crown 2 is off.
      for (int i = 0; i < 3; ++i) SetActive(crowns[i], won > i);
    } else {
      SetActive(crownContainer, false);
      setPictureScale(1);
    }
  }
  const engine::Color light = MaterialManager::GetStartingGuiLightAltColor(level);
  const engine::Color mid = MaterialManager::GetStartingGuiMidAltColor(level);
  if (engine::UILabel* label = currentScore.Get()) {
    label->SetText(std::to_string(ProgressManager::GetLastProgress(index)) + "%");
    label->SetColor(light);
  }
  if (engine::UILabel* label = currentDiamond.Get()) {
    label->SetText(GemsText(ProgressManager::GetLastGems(index)));
    label->SetColor(mid);
  }
  if (engine::UILabel* label = currentDiamondMax.Get()) {
    // Carries the slash itself, so the two labels read together as, say, " 7" and "/20".
    label->SetText("/" + std::to_string(totals.GetDiamondsByWorld(level)));
    label->SetColor(mid);
  }
  if (engine::UISprite* gem = diamondSprite.Get()) gem->SetColor(mid);
  if (engine::UITexture* texture = worldPicture.Get()) {
    if (auto image = WorldPicture(level)) texture->SetTexture(image);
  }
  if (engine::UITexture* texture = background.Get()) {
    if (auto image = MaterialManager::GetTextureByLevelNumber(level, MaterialName::Background))
      texture->SetTexture(engine::UIImage::FromTexture(*image));
  }
  // Comes last because the capture takes whatever is on screen; the texts, colors and pictures
  // must be set by then.
  ShareScreenCapture(ResultSharePicName, nullptr);
}

// Ends in a slash, which SharePath relies on when it appends the file name.
std::string ShareViewModule::ShareFolder() { return engine::Device::PersistentDataFolder() + "/Share/"; }
std::string ShareViewModule::SharePath(const std::string& fileName) { return ShareFolder() + fileName; }

void ShareViewModule::ShareScreenCapture(const std::string& fileName, OnFinish callback) {
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_SCREEN_CAPTURE, OnScreenCapture(fileName, std::move(callback)));
}

// The name and callback are taken by value so that the coroutine owns them across its waits;
// references could dangle once ShareScreenCapture has returned.
engine::Routine ShareViewModule::OnScreenCapture(std::string fileName, OnFinish callback) {
  // The frame is read when its drawing ends, so the card laid out this frame is in it. Without drawing
  // (headless) or when reading fails there is no frame.
  struct Result {
    bool served = false;
    std::shared_ptr<engine::Texture> frame;
  };
  // Shared between the coroutine and the capture callback, so a frame delivered after the wait has
  // run out, or after the coroutine was destroyed, still writes to live memory.
  auto result = std::make_shared<Result>();
  engine::ScreenCapture::CaptureAtEndOfFrame([result](std::shared_ptr<engine::Texture> frame) {
    result->served = true;
    result->frame = std::move(frame);
  });
  // Waits at most kCaptureFrames frame ends. If the callback has not come by then, served stays
  // false and the log below says that no frame was drawn, as opposed to one that could not be
  // read.
  for (int i = 0; i < kCaptureFrames && !result->served; ++i) co_await engine::WaitForEndOfFrame();
  const std::string target = SharePath(fileName);
  bool written = false;
  std::error_code ec;
  // A folder that already exists is no error, so ec is set only when it cannot be made, and then
  // nothing is written.
  std::filesystem::create_directories(ShareFolder(), ec);
  if (ec) {
    Debuger::LogErrorFormat("ScreenCaptrueError:{0}", ec.message());
  } else {
    // Removes the previous picture before the frame is checked, so a failed capture does not leave
    // an old result under this name. The outcome of the removal is not examined.
    std::filesystem::remove(target, ec);
    if (!result->frame) {
      Debuger::LogErrorFormat("ScreenCaptrueError:{0}", result->served ? "the frame could not be read" : "no frame was drawn");
    } else if (!engine::ScreenCapture::WritePng(*result->frame, target)) {
      Debuger::LogErrorFormat("ScreenCaptrueError:cannot write {0}", target);
    } else {
      written = true;
    }
  }
  // Sharing and closing belong to the result picture alone; a capture under another name just
  // writes its file and reports through the callback. The close is requested even when writing
  // failed, but the share sheet then stays shut.
  if (fileName == ResultSharePicName) {
    if (written) engine::ShareSheet::ShareFile(target, engine::Device::ProductName(), StoreAddress());
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_PROCESS_LOADING, close(false));
  }
  // Receives false for every failure above. It still runs after the close request, since close
  // waits for the end of the frame before closing the view.
  if (callback) callback(written);
}

// Both paths suspend before closing: the timer for kCloseSeconds, the other until the frame ends,
// which keeps the view from being torn down in the middle of the caller.
engine::Routine ShareViewModule::close(bool wait) {
  if (wait) {
    co_await engine::WaitForSeconds(kCloseSeconds);
  } else {
    co_await engine::WaitForEndOfFrame();
  }
  Singleton<ViewModuleManager>::GetSingleton().CloseView(ViewsName::ShareViewModule);
}

void ShareViewModule::OnClose() {
  // The view is closed by name, so a close left pending here could shut a card opened later; a
  // pending capture would likewise go on for a card that is gone.
  CoroutineManager::DestroyCoroutine({CoroutineManagerType::WAIT_FOR_SCREEN_CAPTURE, CoroutineManagerType::WAIT_FOR_PROCESS_LOADING});
  clear();
}

// Drops the widget handles first and the tree last. OnCreate looks all of them up again, so a
// widget handle added there needs its reset here too.
void ShareViewModule::clear() {
  crownContainer = nullptr;
  for (auto& crown : crowns) crown = nullptr;
  diamondSprite = nullptr;
  levelTitle = nullptr;
  worldPicture = nullptr;
  background = nullptr;
  nameLabel = nullptr;
  currentDiamond = nullptr;
  currentDiamondMax = nullptr;
  currentScore = nullptr;
  ViewTools::DestroyTemplateTree(m_gameobject, {kTemplatePath});
}
