/*
 * Runs a pop-up whose steps are chained by the finish callbacks of its template's tweens rather
 * than by a timer of its own. OnOpen hooks those callbacks and then fills in either the level's
 * picture or the role's sprite, depending on unlockLevel. The star's end starts the background
 * fade and the delayed return of the banner; the fade's end runs the level callback and closes the
 * view. OnClose resets the request state, so the next opening shows a role unless a level is asked
 * for again.
 */
#include "ui/store/redeem_present_view_module.h"

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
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
#include "engine/render/particle_system.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "render/effects/render_queue_modifier.h"
#include "ui/home/level_information_data_module.h"
#include "ui/shared/role_frag_collect_data_module.h"

namespace {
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
  // Kept for OnOpen, which reads the centred role from it. It may be null, and OnOpen checks for
  // that.
  mRoleFragData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
  m_w.Bind(root);
  return root;
}

void RedeemPresentViewModule::OnOpen() {
  if (auto* banner = m_w.Tween<engine::TweenPosition>("sprite_banner")) {
    banner->OnFinishedList().Add([this, banner] {
      if (auto* fireworks = m_w.Component<engine::ParticleSystem>("lihua")) fireworks->Play();
      // The banner's reverse slide ends on this same tween, so the list is emptied after the first
      // arrival; otherwise the fireworks would play again on the way back.
      banner->OnFinishedList().Clear();
    });
  }
  if (auto* light = m_w.Tween<engine::TweenPosition>("sprite_light")) {
    light->OnFinishedList().Add([this] { m_w.Show("sprite_light", false); });
  }
  if (auto* fade = m_w.Tween<engine::TweenAlpha>("sprite_bg")) fade->OnFinishedList().Add([this] { OnBgAlphaFinished(); });
  if (auto* star = m_w.Tween<engine::TweenScale>("sprite_star")) star->OnFinishedList().Add([this] { OnStarScaleFinished(); });
  m_w.Show("sprite_role", false);
  m_w.Show("texture_role", false);
  // The fireworks go off over the picture celebrated: the level's picture is drawn after the star.
  if (auto* order = m_w.Component<RenderQueueModifier>("lihua")) {
    if (auto* picture = m_w.Component<engine::UIWidget>(unlockLevel ? "texture_role" : "sprite_role")) order->target = picture;
  }
  if (unlockLevel) {
    auto* trials = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelInformationDataModule>(
        DataNames::LevelInformationDataModule);
    m_w.Show("texture_role", true);
    if (auto* picture = m_w.Component<engine::UITexture>("texture_role"); picture && trials) {
      // If the image does not load, the widget keeps the picture it already has.
      if (std::shared_ptr<engine::UIImage> image = engine::UIImage::Load(trials->CurrentData().redeemLevelIconPath)) {
        picture->SetTexture(image);
      }
    }
    // The level is an offset into the world names: level 3 gives text WorldNameBase + 3. Without
    // the data module the offset is 0.
    const int level = trials ? trials->currentLevel : 0;
    m_w.SetText("label_title", FormatText(Text(TextId::Unlocked), {Text(TextId::WorldNameBase + level)}));
    return;
  }
  const RoleFragCollectDataModule::BallMessage* role = mRoleFragData ? mRoleFragData->Message(mRoleFragData->CenterType()) : nullptr;
  if (!role) {
    Debuger::LogWarningFormat("STOR: the celebration has no role to show for ball type {0}",
                              mRoleFragData ? static_cast<int>(mRoleFragData->CenterType()) : 0);
    // Both pictures stay hidden and the title is left alone, but the tween callbacks are already
    // hooked, so the pop-up can still run through and close itself.
    return;
  }
  m_w.Show("sprite_role", true);
  m_w.SetSprite("sprite_role", role->mAltasRoleName);
  // A title id of -1 means the role has no name text; the placeholder is then filled with an empty
  // string.
  m_w.SetText("label_title", FormatText(Text(TextId::Unlocked), {role->mTitleID == -1 ? std::string() : Text(role->mTitleID)}));
}

void RedeemPresentViewModule::OnStarScaleFinished() {
  // The fade and the banner's wait start together, and neither waits for the other.
  if (auto* fade = m_w.Tween<engine::TweenAlpha>("sprite_bg")) fade->PlayForward();
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_MOVE_REDEEM_BANNER, MoveBannerBack(this));
}

engine::Routine RedeemPresentViewModule::MoveBannerBack(RedeemPresentViewModule* view) {
  // The routine uses the view after this wait, so the module object must live at least that long,
  // even if its pop-up is closed.
  co_await engine::WaitForSeconds(kBannerBackSeconds);
  // Closed meanwhile: the banner of the next opening is not this one's business.
  if (!Views().IsOpened(view->GetName())) co_return;
  if (auto* banner = view->m_w.Tween<engine::TweenPosition>("sprite_banner")) banner->PlayReverse();
}

void RedeemPresentViewModule::OnBgAlphaFinished() {
  if (unlockLevel && s_levelDone) {
    // The callback is moved out and the static cleared before the call, so it cannot run twice,
    // even if it leads back here. The explicit null is needed because a moved-from std::function
    // has an unspecified content.
    std::function<void()> done = std::move(s_levelDone);
    s_levelDone = nullptr;
    done();
  }
  // Asked again because the callback may already have closed this view.
  if (Views().IsOpened(GetName())) Views().CloseView(GetName());
}

void RedeemPresentViewModule::OnClose() {
  if (engine::GameObject* root = m_w.Root()) engine::Object::Destroy(root);
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
  // A level request lasts for one opening. A callback still waiting here is dropped without being
  // called.
  unlockLevel = false;
  s_levelDone = nullptr;
}

