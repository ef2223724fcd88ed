/*
 * Leads from a finished level into the next one behind a picture of that level. OnOpen loads the
 * picture into the display grid but leaves it at rest until CC_ON_RESULT_REWARD slides the screen
 * in. From there each step starts the next: the end of the slide plays the grid, the end of the
 * grid starts UnAlpha, and UnAlpha opens the top view and hands it OnLevelReady as its callback.
 * That callback ends the old run and closes this screen, and the top view follows at the end of
 * the frame.
 */
#include "ui/results/result_level_view_module.h"

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_template.h"
#include "render/look/downloaded_textures.h"
#include "render/look/image_tools.h"
#include "render/look/material_manager.h"
#include "run/game_manager.h"
#include "run/music_player.h"
#include "ui/home/login_view_module.h"
#include "ui/home/select_view.h"
#include "ui/home/top_view_module.h"
#include "ui/home/world_node_script.h"
#include "ui/results/result_data_module.h"

namespace {
// UnAlpha and CloseView take turns in this slot.
constexpr auto kSlot = CoroutineManagerType::REFRESH_PASTLEVELVIEWMODULE;
}  // namespace

std::string ResultLevelViewModule::GetName() const { return ViewsName::ResultLevelViewModule; }

void ResultLevelViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_ON_RESULT_REWARD, this);
}

engine::GameObject* ResultLevelViewModule::OnCreate() {
  engine::GameObject* root =
      ViewTools::InstantiateTemplate(kTemplate, "RSLT: ERROR: no template for the next-level screen at {0}");
  if (!root) return nullptr;
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<ResultDataModule>(DataNames::ResultDataModule);
  if (mData) mData->EnsureBackground();
  m_w.Bind(root);
  // These point into the tree and may be null if the template lacks the component, so users of the
  // grid and the scale test them first.
  mTPMove = root->GetComponent<engine::TweenPosition>();
  mDisplayGrid = root->GetComponent<DisplayGrid>();
  mTweenScale = root->GetComponent<engine::TweenScale>();
  return root;
}

// Tries the loaded materials, then a downloaded file, then the default picture; a source that
// fails falls through to the next.
std::shared_ptr<engine::UIImage> ResultLevelViewModule::WorldPicture(int level) {
  const MaterialManager* materials = MaterialManager::m_materialManager;
  // Levels count from 1 and the lists from 0, so level 5 reads entry 4. Level 0 would wrap to a
  // huge index, which is why level >= 1 is tested before each use.
  const size_t index = static_cast<size_t>(level - 1);
  if (materials && level >= 1 && index < materials->WorldShowTextures.size() && !materials->WorldShowTextures[index].empty()) {
    if (auto image = engine::UIImage::Load(materials->WorldShowTextures[index])) return image;
  }
  // The downloaded picture only when its file is there: a missing file would leave the picture blank.
  if (level >= 1 && index < MaterialManager::m_worldShowVxrPaths.size()) {
    const TextureEntry& entry = MaterialManager::m_worldShowVxrPaths[index];
    const DownloadedTextures& files = DownloadedTextures::Current();
    if (files.Exists(entry)) {
      if (auto texture = files.Load(entry)) return engine::UIImage::FromTexture(*texture);
    }
  }
  return engine::UIImage::Load(ImageTools::kDefaultWorldPicture);
}

void ResultLevelViewModule::OnOpen() {
  if (mData) mData->EnsureBackground();
  const int next = GameManager::GetNextWorldNum();
  if (!mDisplayGrid) return;
  int depth = 0;
  if (engine::GameObject* root = m_w.Root()) {
    // The grid is drawn at the depth of the root's panel, or at 0 when there is none.
    if (auto* panel = root->GetComponent<engine::UIPanel>()) depth = panel->Depth();
  }
  mDisplayGrid->SetTexture(WorldPicture(next), depth);
  mDisplayGrid->SetName("WorldTitle" + std::to_string(next));
  // Rewound but not played: the wipe has to wait until the slide has brought the screen into
  // place.
  mDisplayGrid->ResetToBeginning();
  mDisplayGrid->SetFinished([this] { OnDisplayGridFinished(); });
}

void ResultLevelViewModule::HandleEvent(const EventObject& eventObject) {
  // The event counts only while this screen is open, so the sender opens it first.
  if (!eventObject.Is(LocalMessageType::CC_ON_RESULT_REWARD) || !Views().IsOpened(GetName())) return;
  engine::GameObject* root = m_w.Root();
  if (!root) return;
  const engine::Vector3 place = root->GetTransform()->LocalPosition();
  // Moved to the start of the slide at once, so that the screen is not seen at its resting place
  // before the tween runs.
  root->GetTransform()->SetLocalPosition(place + engine::Vector3(kSlide, 0, 0));
  engine::TweenPosition* slide = engine::TweenPosition::Begin(root, kSlideSeconds, place);
  slide->from = place + engine::Vector3(kSlide, 0, 0);
  slide->ResetToBeginning();
  slide->PlayForward();
  // Cleared before adding, so that a reused tween does not start the grid twice.
  slide->OnFinishedList().Clear();
  slide->OnFinishedList().Add([this] { PlayDisplayGrid(); }, true);
  mTPMove = slide;
}

void ResultLevelViewModule::PlayDisplayGrid() {
  if (mDisplayGrid) mDisplayGrid->Play();
}

void ResultLevelViewModule::OnDisplayGridFinished() { CoroutineManager::CreateCoroutine(kSlot, UnAlpha(this)); }

engine::Routine ResultLevelViewModule::UnAlpha(ResultLevelViewModule* view) {
  co_await engine::WaitForSeconds(kWaitAfterWipe);
  if (engine::TweenScale* scale = view->mTweenScale) {
    scale->from = view->mWorldSizeMax;
    scale->to = view->mWorldSizeEnlarge;
    scale->SetDuration(kScaleSeconds);
  }
  Views().OpenView(ViewsName::TopViewModule);
  const int next = GameManager::GetNextWorldNum();
  auto* login = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  // The top view is given the number the login view maps this level to; without a login view the
  // plain number serves.
  const int level = login ? login->GetLevelNumberByKey(next) : next;
  if (auto* top = Views().GetViewModule<TopViewModule>(ViewsName::TopViewModule)) {
    // The rest of the change waits for this callback, so the old run stays until the top view
    // reports back.
    top->setTopViewModuleStatue(true, level, [view] { view->OnLevelReady(); });
  }
  MusicPlayer::loadGameMusic(next);
  SelectView::Last_Come_In_Level(next);
}

void ResultLevelViewModule::OnLevelReady() {
  GameManager::EndGame(true);
  Views().CloseView(GetName());
  // The old routine is cleared before the new one is made; in the reverse order the new one would
  // be ended as well.
  CoroutineManager::DestroyCoroutine(kSlot);
  CoroutineManager::CreateCoroutine(kSlot, CloseView(this));
}

engine::Routine ResultLevelViewModule::CloseView(ResultLevelViewModule*) {
  // The top view stays until the end of the frame in which this screen closed. The routine uses
  // nothing of the view, which is already closed.
  co_await engine::WaitForEndOfFrame();
  Views().CloseView(ViewsName::TopViewModule);
  // Has to be the last step, since it ends the slot this routine itself runs in.
  CoroutineManager::DestroyCoroutine(kSlot);
}

void ResultLevelViewModule::OnClose() {
  if (mData) mData->ReleaseBackgroundIfUnused();
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  // The components went with the root, so the pointers are cleared and the null test in
  // PlayDisplayGrid holds for a late callback.
  mTPMove = nullptr;
  mDisplayGrid = nullptr;
  mTweenScale = nullptr;
  ResourcesManager::Unload({kTemplate});
}
