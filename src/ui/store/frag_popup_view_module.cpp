/*
 * Announces earned role fragments and animates the milestone bar. FragPopupViewModule keeps the
 * amount from the last grant event, which may come well before the pop-up opens, and OnOpen writes
 * it into the title. The gallery is opened by OnClose and not by the button, so every close leads
 * there. FragPopupMono takes nothing from the view module: Start works out the gain from the
 * fragment counts before and now, derives the bar's start and end from it, and Update moves
 * between the two.
 */
#include "ui/store/frag_popup_view_module.h"

#include <cmath>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/text_ids.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "save/records/progress_manager.h"
#include "ui/shared/role_frag_collect_data_module.h"

TR_REGISTER_COMPONENT(FragPopupMono, "FragPopupMono");

namespace {

RoleFragCollectDataModule* Roles() {
  return Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
}

bool Near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

}  // namespace

std::string FragPopupViewModule::GetName() const { return ViewsName::FragPopUpViewModule; }

void FragPopupViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT, this);
}

void FragPopupViewModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_LEVEL_ADD_FRAG_NUM_CURRENT)) return;
  // An event without an int payload leaves the previous amount in place.
  if (const int* added = eventObject.PayloadAs<int>()) mFragAddNum = *added;
}

engine::GameObject* FragPopupViewModule::OnCreate() {
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kTemplate);
  if (!tmpl) {
    Debuger::LogErrorFormat("STOR: ERROR: no template for the fragment pop-up at {0}", kTemplate);
    return nullptr;
  }
  // The UI component types have to be registered before Instantiate builds a tree that uses them.
  engine::RegisterUIComponents();
  engine::GameObject* root = engine::Instantiate(*tmpl);
  if (!root) return nullptr;
  mData = Roles();
  m_w.Bind(root);
  m_w.OnClick("sprite_btn", [this] { OnClickGet(); });
  return root;
}

void FragPopupViewModule::OnOpen() {
  m_w.SetText("label_title", FormatText(Text(TextId::RoleFragmentsReceived), {std::to_string(mFragAddNum)}));
  m_w.SetText("btn_text", Text(TextId::Claim));
}

void FragPopupViewModule::OnClickGet() { Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName()); }

void FragPopupViewModule::OnClose() {
  // The open type and the first role go out before OpenView, so the gallery's data is set when its
  // screen opens.
  Singleton<EventSystem>::GetSingleton().DispatchEvent(
      LocalMessageType::CC_OPEN_SELECT_ROLE_PAGE,
      RoleFragCollectDataModule::OpenRolePageData(RoleFragCollectDataModule::EOpenType::FragPopupUI));
  Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::RoleFragCollectViewModule);
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  // Unbinding drops the references to the destroyed tree; the template is unloaded only after its
  // instance has been given up.
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
}

void FragPopupMono::SetFill(float fill) {
  if (engine::UIBasicSprite* bar = mSpriteProgress.Get()) bar->SetFillAmount(fill);
}

void FragPopupMono::ShowReached(float fill) {
  engine::GameObject* mark = nullptr;
  if (Near(fill, 1.0f)) {
    mark = mSpriteReach100.Get();
  } else if (fill >= 0.7f) {
    mark = mSpriteReach70.Get();
  } else if (fill >= 0.4f) {
    mark = mSpriteReach40.Get();
  }
  if (mark) mark->SetActive(true);
}

void FragPopupMono::Start() {
  mProgress = static_cast<float>(ProgressManager::GetLastProgress());
  RoleFragCollectDataModule* data = Roles();
  mCurrentNum = data ? data->mBeforeOpenResultNum : 0;
  mFinalNum = RoleFragCollectDataModule::FragNum();
  // The gain tells which milestones are new, as they pay 4, 6 and 10. At a finish, 10 means only
  // the finish is new, so the bar starts at 0.7; 16 is 6 + 10, so it starts at 0.4; with 20, or
  // another amount, it starts empty.
  const int gained = mFinalNum - mCurrentNum;
  for (engine::GameObject* mark : {mSpriteReach40.Get(), mSpriteReach70.Get(), mSpriteReach100.Get()}) {
    if (mark) mark->SetActive(false);
  }
  mCurrentProgress = 0.0f;
  if (Near(mProgress, 100.0f)) {
    mFinalProgress = 1.0f;
    if (gained == 10) {
      mCurrentProgress = 0.7f;
      ShowReached(0.4f);
      ShowReached(0.7f);
    } else if (gained == 16) {
      mCurrentProgress = 0.4f;
      ShowReached(0.4f);
    }
  } else if (mProgress >= 70.0f) {
    mFinalProgress = 0.7f;
    // A gain of 6 means the 40 % milestone was paid earlier; a gain of 10 is 4 + 6, and the bar
    // starts empty.
    if (gained == 6) {
      mCurrentProgress = 0.4f;
      ShowReached(0.4f);
    }
  } else {
    // Each per cent below 70 ends here, with the bar running from 0 to 0.4.
    mFinalProgress = 0.4f;
  }
  SetFill(mCurrentProgress);
}

void FragPopupMono::Update() {
  if (mAniFinished) return;
  mCurrentTime += engine::Time::DeltaTime();
  // Clamping makes the ratio below exactly 1 in the last step, so the bar lands on its final fill
  // before the flag stops further updates.
  if (mCurrentTime >= mTotalTime) {
    mCurrentTime = mTotalTime;
    mAniFinished = true;
  }
  // Linear in time: from 0.4 to 1.0, after 0.5 of 2 seconds, the fill is 0.4 + 0.6 * 0.25 = 0.55.
  // mTotalTime is the divisor and must stay above 0.
  const float fill = mCurrentProgress + (mFinalProgress - mCurrentProgress) * (mCurrentTime / mTotalTime);
  SetFill(fill);
  ShowReached(fill);
}

void FragPopupMono::Properties(engine::PropertyIO& io) {
  // These strings are the keys of the template's properties; a changed key no longer finds its
  // value there.
  io.Field("spriteProgress", mSpriteProgress);
  io.Field("spriteReach40", mSpriteReach40);
  io.Field("spriteReach70", mSpriteReach70);
  io.Field("spriteReach100", mSpriteReach100);
}
