/*
 * Keeps a native-ad card's button tappable only where the card shows through its scroll panel. One
 * component gathers its handles at start, passes them to ADUtils on its first update and then
 * destroys itself. The other looks up whatever it still lacks each frame, brings the corners of
 * card and panel into the button's space, and lets ClickArea decide whether the collider is
 * resized or switched off.
 */
#include "net/native_ad.h"

#include <algorithm>

#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "bridges/ad_utils.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_box_collider.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"

namespace {

// A null root and a name that is not found both give null, so callers have one result to test.
engine::GameObject* Child(engine::Transform* root, const char* name) {
  engine::Transform* found = root ? root->Find(name) : nullptr;
  return found ? found->GetGameObject() : nullptr;
}

// The screens over which the card takes no taps.
bool CoveringScreenOpen() {
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  for (const char* name : {ViewsName::RoleFragCollectViewModule, ViewsName::ReceiveUnlockLevelFragViewModule,
                           ViewsName::LevelInformationFlowViewModule, ViewsName::ClimbingTowerViewModule}) {
    if (views.IsOpened(name)) return true;
  }
  return false;
}

}  // namespace

void LoadNativeAssets::Start() {
  engine::Transform* root = GetTransform();
  mBtn = Child(root, kButton);
  if (engine::GameObject* label = Child(root, kButtonLabel)) mLabelBtn = label->GetComponent<engine::UILabel>();
  if (engine::GameObject* label = Child(root, kExplainLabel)) mLabelExplain = label->GetComponent<engine::UILabel>();
  mTex = GetComponent<engine::UITexture>();
}

void LoadNativeAssets::Update() {
  ADUtils::ShowNativeAd(mBtn.Get(), mTex.Get(), mLabelBtn.Get(), mLabelExplain.Get());
  engine::Object::Destroy(this);
}

std::optional<NativeAdMono::Area> NativeAdMono::ClickArea(float x0, float x1, float y0, float y1, float pb, float pt) {
  // Edges that merely touch count as outside, so a card resting exactly on the window's edge gets
  // no zero-height area. A card from -50 to 50 in a window from -20 to 200 yields -20 to 50; x
  // passes through uncut.
  if (y0 >= pt || y1 <= pb) return std::nullopt;
  // The part inside the window; a card taller than the window is cut at both edges.
  return Area{x0, x1, std::max(y0, pb), std::min(y1, pt)};
}

bool NativeAdMono::Bind() {
  // Only empty handles are looked up, so the call made every frame repeats no finished lookup and
  // still picks up a part that appears later.
  if (!btn_native.Get()) btn_native = Child(GetTransform(), LoadNativeAssets::kButton);
  engine::GameObject* button = btn_native.Get();
  if (!button) return false;
  if (!mTransBtn.Get()) mTransBtn = button->GetTransform();
  if (!mCollider.Get()) mCollider = button->GetComponent<engine::UIBoxCollider>();
  if (!mWidget.Get()) mWidget = GetComponent<engine::UIWidget>();
  if (!mScrollPanel.Get()) {
    engine::Transform* parent = GetTransform()->Parent();
    engine::Transform* grand = parent ? parent->Parent() : nullptr;
    if (grand) mScrollPanel = grand->GetGameObject()->GetComponent<engine::UIPanel>();
  }
  return mCollider.Get() && mWidget.Get() && mScrollPanel.Get() && mTransBtn.Get();
}

void NativeAdMono::Start() { (void)Bind(); }

void NativeAdMono::Update() {
  if (!Bind()) return;
  engine::UIBoxCollider* collider = mCollider.Get();
  if (CoveringScreenOpen()) {
    // Stays off until a later frame finds these screens closed and reaches SetEnabled(true) below.
    collider->SetEnabled(false);
    return;
  }
  engine::Transform* local = mTransBtn.Get();
  engine::Vector3 card[4];
  engine::Vector3 panel[4];
  mWidget.Get()->WorldCorners(card);
  mScrollPanel.Get()->WorldCorners(panel);
  // Corners: bottom-left [0], top-right [2]; all in the button's own units.
  const engine::Vector3 c0 = local->InverseTransformPoint(card[0]);
  const engine::Vector3 c1 = local->InverseTransformPoint(card[2]);
  const engine::Vector3 p0 = local->InverseTransformPoint(panel[0]);
  const engine::Vector3 p1 = local->InverseTransformPoint(panel[2]);
  const std::optional<Area> area = ClickArea(c0.x, c1.x, c0.y, c1.y, p0.y, p1.y);
  if (!area) {
    collider->SetEnabled(false);
    return;
  }
  collider->SetEnabled(true);
  collider->SetFitsWidget(false);
  const float z0 = c0.z, z1 = c1.z;
  // With the visible part from -20 to 50, the centre's y is 15 and the height 70.
  collider->SetCenter({(area->x0 + area->x1) / 2, (area->y0 + area->y1) / 2, (z0 + z1) / 2});
  collider->SetSize({area->x1 - area->x0, area->y1 - area->y0, z1 - z0});
}
