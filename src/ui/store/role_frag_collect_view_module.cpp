/*
 * Builds the gallery's tree, fills it with the roles and turns taps and slides into purchases,
 * equips and fragment grants. The data module holds the centred role: OnScrollViewCenter stores it
 * first, and the role button's handlers and refreshes read it back from there. OnCreate makes the
 * root and the loose items, OnOpen fills and wires them, and OnClose stops the refresh routine
 * before it destroys them. Fragment counts and the claim records go to saved storage, while the
 * widgets are redrawn from that state after a change. The preview component reaches the module
 * through a small adapter that answers only while the tree stands.
 */
#include "ui/store/role_frag_collect_view_module.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "app/framework/data_names.h"
#include "app/framework/screen_access.h"
#include "app/framework/screen_widgets.h"
#include "app/framework/text_format.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/view_tools.h"
#include "app/framework/views_name.h"
#include "ball/ball_run_services.h"
#include "ball/display_ball.h"
#include "bridges/resources_manager.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/templates/instantiate.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_center_on_child.h"
#include "engine/ui/ui_event_listener.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_template.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "ui/store/role_frag_collect_mono.h"
#include "util/math/parse_utils.h"

namespace {

using BallType = BallManager::BallType;
using TestType = BallManager::BallTestType;
using EOpenType = RoleFragCollectDataModule::EOpenType;

// The gallery as the preview holder drives it: the registered gallery's while its tree stands.
class GalleryOfView final : public BallGallery {
 public:
  void CenterOn() const override {
    if (RoleFragCollectViewModule* view = Built()) view->CenterOn();
  }
  void OnDragMove() const override {
    if (RoleFragCollectViewModule* view = Built()) view->OnDragMove();
  }
  bool IsScrollMove() const override {
    const RoleFragCollectViewModule* view = Built();
    return view && view->IsScrollMove();
  }

 private:
  // Looks the module up at every call instead of keeping a pointer. OnClose sets mGo to null, so
  // from then on the calls above do nothing and IsScrollMove answers false.
  static RoleFragCollectViewModule* Built() {
    auto* view = Singleton<ViewModuleManager>::GetSingleton().GetViewModule<RoleFragCollectViewModule>(
        ViewsName::RoleFragCollectViewModule);
    return view && view->mGo.Get() ? view : nullptr;
  }
};

// The enumerator names, which name the carousel's items.
constexpr std::array<const char*, RoleFragCollectDataModule::kRoleCount> kBallNames = {
    "DefaultBall", "ShieldBall", "Basketball", "MummyBall", "EyeBall",  "MechanicsBall", "SnowBall",
    "SoundBall",   "FloatBall",  "ClownBall",  "FootBall",  "SongBall", "NanguaBall"};

// How far from its pivot a skin's model reaches at its own size (a ball about a unit across, with its
// hats and rings).
constexpr float kModelReach = 4.0f;

// The line under the fragment bar: "Collect role fragments to unlock this ball" under a locked role,
// "Collect fragments to unlock a new role" under one the player owns or has on trial.
constexpr int kExplainLocked = 312;
constexpr int kExplainOwned = 299;

// Where the icons are largest: this point of the UI root, on the carousel's axis.
const engine::Vector3 kFocusPoint{0.0f, -490.0f, 0.0f};

// The role button, EquipCentred and OnClickUnlock share this one test, so a role the button offers
// to equip is also one that EquipCentred accepts and OnClickUnlock refuses to buy. NOT_TEST and
// NOT_TEST_MERGE both count as locked.
bool IsOwnedOrOnTrial(TestType state) { return state == TestType::OWN || state == TestType::CAN_TEST; }

// Accepts null because an item's parts are found by name and a template may lack one of them.
void SetActive(engine::Component* widget, bool active) {
  if (widget) widget->GetGameObject()->SetActive(active);
}

}  // namespace

// The adapter has no state of its own. It is made at the first call and lives until the program
// exits, so the reference stays valid across openings and closings.
const BallGallery& RoleFragCollectViewModule::GallerySide() {
  static const GalleryOfView gallery;
  return gallery;
}

std::string RoleFragCollectViewModule::GetName() const { return ViewsName::RoleFragCollectViewModule; }

void RoleFragCollectViewModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_ON_GAMEPLAY_START, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
}

bool RoleFragCollectViewModule::IsOpen() const { return Views().IsOpened(GetName()); }

// A starting run closes the gallery and ends the handling there. A prop refresh counts only while
// the gallery is open and only with an int payload from 101 to 999; an event without such a
// payload is ignored. The id serves as a filter alone: the role equipped is the centred one,
// whichever prop was reported.
void RoleFragCollectViewModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_ON_GAMEPLAY_START)) {
    if (IsOpen()) Views().CloseView(GetName());
    return;
  }
  if (eventObject.Is(LocalMessageType::CC_PROP_REFRESH) && IsOpen()) {
    const int* prop = eventObject.PayloadIf<int>();
    if (prop && *prop >= 101 && *prop <= 999) EquipCentred();
  }
}

// ---- The tree ----

engine::GameObject* RoleFragCollectViewModule::OnCreate() {
  // Both templates are loaded before anything is instantiated, so a failure here returns null with
  // no half-built tree left behind and mGo unchanged.
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(kTemplate);
  auto item = ResourcesManager::Load<engine::TemplateAsset>(kItemTemplate);
  if (!tmpl || !item) {
    Debuger::LogErrorFormat("STOR: ERROR: no template for the role gallery at {0} or {1}", kTemplate, kItemTemplate);
    return nullptr;
  }
  engine::RegisterUIComponents();
  engine::GameObject* root = engine::Instantiate(*tmpl);
  if (!root) return nullptr;
  mGo = root;
  mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
      DataNames::RoleFragCollectDataModule);
  // Named lookups through m_w work only from here on, so the component lookups below and
  // BindPreview have to follow it.
  m_w.Bind(root);
  mRoleFragMono = root->GetComponent<RoleFragCollectMono>();
  mDisplayMono = m_w.Component<DisplayBallMono>("camera");
  // emplace keeps an entry that already exists, so a leftover item from an earlier tree would
  // block the new one for the same role.
  mDicBallScroll.clear();
  if (mData) {
    const auto& roles = mData->Messages();
    // Types are numbered from 1 and the name table from 0: t = 2 takes kBallNames[1],
    // "ShieldBall".
    for (int t = 1; t <= RoleFragCollectDataModule::kRoleCount; ++t) {
      const auto type = static_cast<BallType>(t);
      if (!roles.contains(type)) continue;  // logged by the role table
      // The item has no parent yet. OnOpen hangs it under the grid, and from then on it is
      // destroyed together with the root.
      engine::GameObject* object = engine::Instantiate(*item);
      if (!object) continue;
      object->SetName(kBallNames[static_cast<size_t>(t - 1)]);
      // Parts are looked up within this item alone, since every item carries the same part names.
      const auto parts = ScreenWidgets::Of(object);
      BallScrollItem entry;
      entry.mScrollItem = object;
      entry.mBallIcon = object->GetComponent<engine::UISprite>();
      entry.mLock = parts.Find<engine::UISprite>("lock");
      entry.mFree = parts.Find<engine::UILabel>("free");
      entry.mEquip = parts.Find<engine::UISprite>("equip");
      entry.mUnequip = parts.Find<engine::UISprite>("unequip");
      entry.mType = type;
      mDicBallScroll.emplace(type, entry);
    }
  }
  BindPreview();
  return root;
}

// Needs m_w bound and mDisplayMono set, and does nothing when the "camera" component or the
// "group" object is missing. The preview and the added RolePreviewOrder share the same group
// transform: one is given it as its mGroup, the other watches its first child. The component is
// added once per tree, as the tree is new at each opening.
void RoleFragCollectViewModule::BindPreview() {
  DisplayBallMono* preview = mDisplayMono.Get();
  engine::GameObject* group = m_w.Get("group");
  if (!preview || !group) return;
  preview->mGroup = group->GetTransform();
  auto* order = preview->GetGameObject()->AddComponent<RolePreviewOrder>();
  order->backdrop = m_w.Component<engine::UIWidget>("Shade");
  order->window = m_w.Component<engine::UIWidget>("camera");
  order->group = group->GetTransform();
}

// Runs every frame because ChangeBall can swap the model at any time and the backdrop's queue is
// known only once it has been drawn. Fitting comes before the queue test, so a new model gets its
// size even while the backdrop has no queue yet.
void RolePreviewOrder::Update() {
  engine::Transform* models = group.Get();
  if (!models) return;
  engine::Transform* model = models->ChildCount() > 0 ? models->GetChild(0) : nullptr;
  const engine::UIWidget* frame = window.Get();
  // The scale is worked out once for each new first child. Measuring every frame would let an
  // animated mesh change the box, and with it the model's size and place.
  if (model && frame && model != m_fitted.Get()) {
    Fit(*models, *frame);
    m_fitted = model;
  }
  engine::UIWidget* back = backdrop.Get();
  const int queue = back ? back->RenderQueue() : 0;
  if (queue <= 0) return;  // not drawn yet
  // Takes all renderers, effects included, whereas Fit measures meshes only. A backdrop at queue
  // 3000 puts every material at 3001; a material already there is not written again.
  for (engine::Renderer* renderer : models->GetGameObject()->GetComponentsInChildren<engine::Renderer>()) {
    for (engine::Material* material : renderer->GetMaterials()) {
      if (material && material->RenderQueue() != queue + 1) material->SetRenderQueue(queue + 1);
    }
  }
}

// Scales and shifts the group, not the model itself, so that the box of the model's meshes takes
// kFill of the window's height and sits on its centre. Both the scale and the position are reset
// before measuring; otherwise the fit of the previous model would enter the new one's box.
void RolePreviewOrder::Fit(engine::Transform& models, const engine::UIWidget& frame) {
  // The model's box at the group's unit size, from its meshes (effects left out, and the parts a skin parks
  // far away until it needs them).
  models.SetLocalScale(engine::Vector3(1.0f));
  models.SetLocalPosition(engine::Vector3(0.0f));
  const engine::Vector3 pivot = models.Position();
  // World bounds are compared below, so the reach is brought to world units by the group's scale
  // after the reset: with a parent scale of 0.5 it becomes 2.
  const float reach = kModelReach * models.LossyScale().y;
  engine::Bounds box;
  bool any = false;
  for (engine::MeshRenderer* mesh : models.GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
    const engine::Bounds b = mesh->WorldBounds();
    // A mesh is dropped when its centre lies too far from the pivot or when it is itself too
    // large; one such part would blow up the box and shrink the visible model to a speck.
    if (glm::length(b.center - pivot) > reach || glm::length(b.extents) > reach) continue;
    // The first box is copied rather than merged, so a default-made box at the world's origin
    // never becomes part of the result.
    if (any) {
      box.Encapsulate(b);
    } else {
      box = b;
      any = true;
    }
  }
  const engine::Vector3 origin = pivot;
  const float side = std::max(box.Size().x, box.Size().y);
  const float height = static_cast<float>(frame.Height()) * frame.GetTransform()->LossyScale().y;
  // With no usable mesh or no window height there is nothing to divide by, and the group stays at
  // unit scale and zero local position.
  if (!any || side <= 0.0f || height <= 0.0f) return;
  // The box grows with the group's own scale, about the group's origin; the group then moves the box's
  // centre onto the window's.
  const float scale = kFill * height / side;
  // Example: a window 2 units high and a box whose larger side is 3 give 0.6 * 2 / 3 = 0.4.
  models.SetLocalScale(engine::Vector3(scale));
  // Scaling about the origin also moves the box's centre: one that stood 1 above the origin is 0.4
  // above it at scale 0.4, and the group must then go down by 0.4 to meet a target at the origin's
  // height.
  const engine::Vector3 centre = origin + (box.center - origin) * scale;
  const engine::Vector3 target = frame.GetTransform()->Position();
  // Only x and y follow the window; z keeps the group's depth.
  models.SetPosition({origin.x + target.x - centre.x, origin.y + target.y - centre.y, origin.z});
}

// ---- Opening and closing ----

BallManager::BallType RoleFragCollectViewModule::FirstRole() const {
  if (!mData) return BallType::DefaultBall;
  switch (mData->mOpenType) {
    case EOpenType::ResultUI:
    case EOpenType::OutOfTest:
    case EOpenType::ShoppingUI:
      return mData->StartCenterType();
    default:
      return RoleFragCollectDataModule::UseType();
  }
}

// Differs from FirstRole in one case: for ResultReceiveRoleFrag the gallery opens with the role in
// use on show, and the first centring then goes to StartCenterType. Without data both answer
// DefaultBall.
BallManager::BallType RoleFragCollectViewModule::FirstCentredRole() const {
  if (!mData) return BallType::DefaultBall;
  switch (mData->mOpenType) {
    case EOpenType::ResultUI:
    case EOpenType::OutOfTest:
    case EOpenType::ShoppingUI:
    case EOpenType::ResultReceiveRoleFrag:
      return mData->StartCenterType();
    default:
      return RoleFragCollectDataModule::UseType();
  }
}

// Fills the top with FirstRole straight away, while the carousel is centred later, when the
// preview component calls CenterOn. That call relies on the items already hanging under the grid.
void RoleFragCollectViewModule::OnOpen() {
  if (!mData) return;
  // Top: the first role's button, preview and texts. The button's handler is the role state's alone.
  const BallType first = FirstRole();
  SetRoleButton(first);
  if (DisplayBallMono* preview = mDisplayMono.Get()) preview->ChangeBall(first);
  SetName(first);
  m_w.ClearClicks("close");
  m_w.OnClick("close", [this] { OnClickClose(); });

  // Middle: the get-fragment button, now and every few seconds; the fixed texts.
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_ROLE_FRAG_PAGE_AD_BTN);
  CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_ROLE_FRAG_PAGE_AD_BTN,
                                    RefreshGetFragBtnLoop(this));
  m_w.SetTextId("label_tips", 313);

  // Bottom: the carousel in gallery order; each item's sort id is its key for the grid's order.
  engine::GameObject* gridObject = m_w.Get("grid");
  auto* grid = gridObject ? gridObject->GetComponent<engine::UIGrid>() : nullptr;
  for (auto& [type, item] : mDicBallScroll) {
    engine::GameObject* object = item.ScrollItem();
    if (!object) continue;
    const RoleFragCollectDataModule::BallMessage* role = mData->Message(type);
    if (engine::UISprite* icon = item.BallIcon(); icon && role) icon->SetSpriteName(role->mAltasRoleName);
    if (gridObject) object->GetTransform()->SetParent(gridObject->GetTransform(), false);
    object->GetTransform()->SetLocalPosition({static_cast<float>(role ? role->mSortID : 0), 0.0f, 0.0f});
    if (grid) grid->Reposition();
    object->GetTransform()->SetLocalScale(engine::Vector3(1.0f));
    SetRoleIconState(type);
    // A tap on a role's icon brings it to the middle and selects it, as a slide ending there does.
    engine::UIEventListener::Get(object)->onClick = [gridObject](engine::GameObject* tapped) {
      auto* centre = gridObject ? gridObject->GetComponent<engine::UICenterOnChild>() : nullptr;
      if (centre && tapped) centre->CenterOn(tapped->GetTransform());
    };
  }
  // These callbacks are added without removing older ones. That does not pile up, because the
  // scroll view and the centring helper are new with every tree.
  if (auto* scroll = m_w.Component<engine::UIScrollView>("role_scroll")) {
    scroll->OnDragStarted().Add([this] { OnDragStarted(); });
    scroll->OnStoppedMoving().Add([this] { OnStopMoving(); });
  }
  if (auto* centre = gridObject ? gridObject->GetComponent<engine::UICenterOnChild>() : nullptr) {
    centre->OnCenter().Add([this, centre] { OnScrollViewCenter(centre->CenteredObject()); });
  }
  if (mData->mOpenType != EOpenType::ShoppingUI && mData->mOpenType != EOpenType::ResultReceiveRoleFrag) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_LAST_MAX_ROLE_FRAG);
  }
}

void RoleFragCollectViewModule::OnClose() {
  if (mData && mData->mOpenType == EOpenType::OutOfTest) mData->mOpenType = EOpenType::None;
  // The refresh routine holds a plain pointer to this module and writes to the widgets, so it has
  // to end before the tree does.
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_REFRESH_ROLE_FRAG_PAGE_AD_BTN);
  if (engine::GameObject* root = mGo.Get()) engine::Object::Destroy(root);
  mGo = nullptr;
  // Drops the lookups into the destroyed tree; the module itself outlives it and may still be
  // called, for instance by a video that completes after closing.
  m_w.Bind(nullptr);
  ResourcesManager::Unload({kTemplate});
  mDicBallScroll.clear();
  // A closing in mid-slide gets no stop event, and a flag left set would make the next opening
  // begin as if the carousel were moving.
  mIsScrollMove = false;
}

// ---- A role's marks, button and texts ----

void RoleFragCollectViewModule::SetRoleIconState(BallManager::BallType type) {
  const auto it = mDicBallScroll.find(type);
  if (it == mDicBallScroll.end()) return;
  const BallScrollItem& item = it->second;
  // The marks follow from the stored state alone, so the method can be called at any time and as
  // often as needed. All four start out false and the switch raises at most one: equip for the
  // role in use, unequip for another owned role, free for another one on trial, lock for the rest.
  const TestType state = BallManager::IsCanTestBall(type);
  const bool equipped = type == RoleFragCollectDataModule::UseType();
  const bool isDefault = type == BallType::DefaultBall;
  bool equip = false, unequip = false, free = false, lock = false;
  switch (state) {
    case TestType::OWN:
      equip = equipped;
      unequip = !equipped;
      break;
    case TestType::CAN_TEST:
      equip = equipped;
      free = !equipped;
      break;
    case TestType::NOT_TEST:
    case TestType::NOT_TEST_MERGE:
      lock = true;
      break;
  }
  SetActive(item.Equip(), equip);
  SetActive(item.Unequip(), unequip);
  if (isDefault) return;  // the default ball's trial label and lock stay as they are
  SetActive(item.Lock(), lock);
  SetActive(item.Free(), free);
  if (free && item.Free()) {
    const Balls_ballsTable* row =
        Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetElementById(static_cast<int>(type));
    // Without a table row the trial counts as unused. One run used gives "X2", no row gives "X3".
    const int used = row ? BallManager::TrialCounter(*row) : 0;
    item.Free()->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    item.Free()->SetText(fmt::format("X{0}", kTrialRuns - used));
  }
}

// Leaves the button in one of three states: equip, buy, or locked. btn_unlock serves the first two
// and btn_locked replaces it for the third, so every path sets the visibility of both. Callers run
// it again whenever the centred role or the number of fragments changes.
void RoleFragCollectViewModule::SetRoleButton(BallManager::BallType type) {
  auto* button = m_w.Component<engine::UIButton>("btn_unlock");
  const auto enable = [button](bool on) {
    if (button) button->SetIsEnabled(on);
  };
  // The line under the bar: fragments unlock the role shown, or, for one the player has already, new roles.
  m_w.SetTextId("label_middle_explain", IsOwnedOrOnTrial(BallManager::IsCanTestBall(type)) ? kExplainOwned : kExplainLocked);
  if (IsOwnedOrOnTrial(BallManager::IsCanTestBall(type))) {
    m_w.Show("btn_locked", false);
    m_w.Show("btn_unlock", true);
    // Compares the stored centre, not the argument, with the role in use, which is why
    // OnScrollViewCenter stores the new centre before it calls this.
    if (mData && mData->CenterType() == RoleFragCollectDataModule::UseType()) {
      m_w.SetTextId("label_unlock_text", 259);
      enable(false);
      return;
    }
    m_w.SetTextId("label_unlock_text", 258);
    m_w.ClearClicks("btn_unlock");
    m_w.OnClick("btn_unlock", [this] { OnClickEquip(); });
    enable(true);
    return;
  }
  m_w.SetTextId("label_unlock_text", 105);
  // The old handler goes before the price is tested, so a role that cannot be bought does not keep
  // the equip or buy action of the role shown before it.
  m_w.ClearClicks("btn_unlock");
  enable(false);
  if (!mData || !mData->CanRoleUnlock(type)) {
    m_w.Show("btn_unlock", false);
    m_w.Show("btn_locked", true);
    return;
  }
  m_w.Show("btn_locked", false);
  m_w.Show("btn_unlock", true);
  m_w.OnClick("btn_unlock", [this] { OnClickUnlock(); });
  enable(true);
}

// An id of -1 means the role has no such text, and the label is emptied so that the previous
// role's text does not remain. An unknown role changes nothing.
void RoleFragCollectViewModule::SetName(BallManager::BallType type) {
  const RoleFragCollectDataModule::BallMessage* role = mData ? mData->Message(type) : nullptr;
  if (!role) return;
  m_w.SetText("label_title", role->mTitleID == -1 ? std::string() : Text(role->mTitleID));
  if (role->mSubTitleID == -1) {
    m_w.SetText("label_sub_title", "");
    return;
  }
  const Balls_ballsTable* row =
      Singleton<LocalModelManager>::GetSingleton().GetBalls_ballsTableModelInstance().GetElementById(static_cast<int>(type));
  // Put into the subtitle as a whole number with a percent sign: a probability of 25 gives "25%",
  // and without a table row it reads "0%".
  int percent = 0;
  if (row) ParseUtils::CanParseToInt(row->probability, &percent);
  m_w.SetText("label_sub_title", FormatText(Text(role->mSubTitleID), {std::to_string(percent) + "%"}));
}

// ---- The carousel ----

void RoleFragCollectViewModule::CenterOn() {
  // Runs when the preview component asks for the first centring. A role without an item, or a
  // missing grid, leaves the carousel where it is.
  const BallType type = FirstCentredRole();
  const auto it = mDicBallScroll.find(type);
  engine::GameObject* gridObject = m_w.Get("grid");
  auto* centre = gridObject ? gridObject->GetComponent<engine::UICenterOnChild>() : nullptr;
  if (it == mDicBallScroll.end() || !centre || !it->second.ScrollItem()) return;
  SetRoleIconState(type);
  // The opening shows the role in place at once; later centrings spring.
  centre->CenterOn(it->second.ScrollItem()->GetTransform(), true);
}

void RoleFragCollectViewModule::OnScrollViewCenter(engine::GameObject* centred) {
  // Set before the early returns, because the carousel may still be springing towards the item and
  // the preview component calls OnDragMove only while this flag is up. OnStopMoving lowers it
  // again.
  mIsScrollMove = true;
  if (!centred || !mData) return;
  // The helper reports only a scene object, so the role is found by comparing that object with
  // each item's own.
  const auto it = std::find_if(mDicBallScroll.begin(), mDicBallScroll.end(),
                               [centred](const auto& entry) { return entry.second.ScrollItem() == centred; });
  if (it == mDicBallScroll.end()) return;
  const BallType type = it->first;
  // Centring the same role again ends here, which spares a reload of the preview model and a
  // needless rewrite of the button.
  if (type == mData->CenterType()) return;
  // Has to come before SetRoleButton, which reads the centre back from the data module.
  mData->CenterType(type);
  if (DisplayBallMono* preview = mDisplayMono.Get()) preview->ChangeBall(type);
  SetRoleButton(type);
  SetName(type);
  if (RoleFragCollectMono* bar = mRoleFragMono.Get()) bar->RefreshProgressNum();
}

void RoleFragCollectViewModule::OnDragMove() {
  engine::GameObject* gridObject = m_w.Get("grid");
  if (!gridObject || !mData) return;
  const engine::UIRoot* root = engine::UIRoot::First();
  const engine::Vector3 world = root ? root->GetTransform()->TransformPoint(kFocusPoint) : kFocusPoint;
  // The focus point goes from the root's space through world space into the grid's, so it can be
  // compared with the icons' local x. As the grid slides, this value shifts while the icons' own
  // positions stay the same.
  const float centre = gridObject->GetTransform()->InverseTransformPoint(world).x;
  const engine::Vector3 normal = mData->NormalScale();
  const engine::Vector3 grow = mData->FocusScale() - engine::Vector3(1.0f);
  for (auto& [type, item] : mDicBallScroll) {
    engine::GameObject* object = item.ScrollItem();
    if (!object) continue;
    engine::Transform* icon = object->GetTransform();
    const float d = std::abs(icon->LocalPosition().x - centre);
    // Growth falls off evenly with distance: with a focus scale of 1.4, an icon 70 away gets 1 +
    // 70 / 140 * 0.4 = 1.2, one at the centre 1.4 and one at 140 exactly 1. Farther out
    // NormalScale applies.
    icon->SetLocalScale(d > kScaleRange ? normal : engine::Vector3(1.0f) + (kScaleRange - d) / kScaleRange * grow);
  }
}

void RoleFragCollectViewModule::OnDragStarted() {
  mIsScrollMove = true;
  RefreshGetFragBtn();
}

void RoleFragCollectViewModule::OnStopMoving() { mIsScrollMove = false; }

// ---- The get-fragment button ----

engine::Routine RoleFragCollectViewModule::RefreshGetFragBtnLoop(RoleFragCollectViewModule* view) {
  // Never ends by itself; OnClose destroys it. The first refresh comes before the first wait, so
  // the button is right from the start, and the wait runs in real time, unaffected by the game's
  // time scale.
  while (true) {
    view->RefreshGetFragBtn();
    co_await engine::WaitForSecondsRealtime(kRefreshSeconds);
  }
}

// Brings the free claim and the video count up to date before either is tested, since the choice
// below depends on both. The free claim goes first, then a video that is ready, else the button is
// disabled. Each active case clears the old handler before adding its own, as this runs every few
// seconds and handlers would otherwise add up.
void RoleFragCollectViewModule::RefreshGetFragBtn() {
  RoleFragCollectDataModule::RefreshFreeFrag();
  RoleFragCollectDataModule::RefreshAdFrag();
  // Hidden first, so that only the video case below has to bring it back.
  m_w.Show("sprite_ad_red_dot", false);
  auto* button = m_w.Component<engine::UIButton>("btn_item_ad");
  const auto enable = [button](bool on) {
    if (button) button->SetIsEnabled(on);
  };
  if (RoleFragCollectDataModule::CanFreeFragBeGeted()) {
    m_w.Show("label_free", true);
    m_w.SetTextId("label_free", 262);
    m_w.Show("sprite_ad", false);
    m_w.SetText("label_frag_num_1", fmt::format("x{0}", RoleFragCollectDataModule::FreeFragCount));
    enable(true);
    m_w.ClearClicks("btn_item_ad");
    m_w.OnClick("btn_item_ad", [this] { OnClickFreeFrag(); });
    return;
  }
  const bool videosLeft = RoleFragCollectDataModule::CanAdFragBeGeted();
  m_w.SetText("label_frag_num_1", fmt::format("x{0}", RoleFragCollectDataModule::AdFragCount));
  if (videosLeft && ADUtils::adCanShow(ADUtils::AD_SENCE::SCENE_ROLE_FRAG, ADUtils::AD_TYPE::TYPE_AD_VIDEO)) {
    m_w.Show("sprite_ad_red_dot", true);
    m_w.SetText("label_red_dot_num",
                std::to_string(RoleFragCollectDataModule::ShowAdCount - RoleFragCollectDataModule::AdFragCountInWindow()));
    m_w.Show("label_free", false);
    m_w.Show("sprite_ad", true);
    enable(true);
    m_w.ClearClicks("btn_item_ad");
    m_w.OnClick("btn_item_ad", [this] { OnClickAdFrag(); });
    return;
  }
  m_w.Show("label_free", true);
  // The two texts tell the disabled cases apart: 90 while videos are left but none can be shown
  // now, 89 when the window's videos are used up.
  m_w.SetTextId("label_free", videosLeft ? 90 : 89);
  m_w.Show("sprite_ad", false);
  enable(false);
}

void RoleFragCollectViewModule::OnClickFreeFrag() {
  // Needs its name: an unnamed temporary would be destroyed at the end of this statement, before
  // the writes it is meant to hold together.
  const PlayerPrefences::Batch together;  // the fragments and the free claim
  RoleFragCollectDataModule::FragNum(RoleFragCollectDataModule::FragNum() + RoleFragCollectDataModule::FreeFragCount);
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_GET_ROLE_FRAG_BY_FREE, "1");
  // With the claim recorded, this moves the button on from the free case, so a second tap cannot
  // reach this handler again.
  RefreshGetFragBtn();
  // The added fragments may have reached the centred role's price, which turns a locked button
  // into one that buys.
  if (mData) SetRoleButton(mData->CenterType());
  if (RoleFragCollectMono* bar = mRoleFragMono.Get()) bar->RefreshProgress();
}

void RoleFragCollectViewModule::OnClickAdFrag() {
  const PlayerPrefences::Batch together;  // the video count and the tap's fragments
  // The video is counted at the tap, whether or not it is watched to the end.
  EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_GET_ROLE_FRAG_BY_AD_COUNT,
                                 std::to_string(RoleFragCollectDataModule::AdFragCountInWindow() + 1));
  // Three at the tap; the video's completion brings the other two.
  RoleFragCollectDataModule::FragNum(RoleFragCollectDataModule::FragNum() + 3);
  RefreshGetFragBtn();
  ADUtils::showAd(ADUtils::AD_SENCE::SCENE_ROLE_FRAG, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

// The grant stands before the open test so that it also counts once the gallery has closed; only
// the widgets need the tree. The scene argument is not looked at.
void RoleFragCollectViewModule::Ads_Call_Success(int) {
  RoleFragCollectDataModule::FragNum(RoleFragCollectDataModule::FragNum() + 2);
  if (!IsOpen() || !mData) return;
  SetRoleButton(mData->CenterType());
  if (RoleFragCollectMono* bar = mRoleFragMono.Get()) bar->RefreshProgress();
}

// ---- The role button ----

void RoleFragCollectViewModule::EquipCentred() {
  if (!mData) return;
  // Read before the change, as afterwards the role that has to lose its equip mark could no longer
  // be told.
  const BallType before = RoleFragCollectDataModule::UseType();
  const BallType centred = mData->CenterType();
  // Only a role the player owns or has on trial can be rolled; a locked one stays locked.
  if (!IsOwnedOrOnTrial(BallManager::IsCanTestBall(centred))) return;
  const EOpenType open = mData->mOpenType;
  // For these two open types only the stored choice is written; the others go through
  // BallManager's switch.
  if (open == EOpenType::ResultUI || open == EOpenType::ResultReceiveRoleFrag) {
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_USER_BALL, std::to_string(static_cast<int>(centred)));
  } else {
    BallManager::ChangeUseSwitchBall(centred);
  }
  // Both icons are worked out afresh from the role now in use, so this must follow the change.
  SetRoleIconState(before);
  SetRoleIconState(centred);
}

void RoleFragCollectViewModule::OnClickEquip() {
  EquipCentred();
  // Sets the text and the disabled state that SetRoleButton gives to the role in use, without
  // going through its other cases.
  m_w.SetTextId("label_unlock_text", 259);
  if (auto* button = m_w.Component<engine::UIButton>("btn_unlock")) button->SetIsEnabled(false);
}

void RoleFragCollectViewModule::OnClickUnlock() {
  const PlayerPrefences::Batch together;  // the fragments spent, the role and the ball in use
  if (!mData) return;
  const BallType centred = mData->CenterType();
  // A role already owned or on trial is never bought again.
  if (!IsOwnedOrOnTrial(BallManager::IsCanTestBall(centred))) {
    // The price is tested again at the tap instead of trusting the button's state. Having exactly
    // the price is enough: 50 fragments against a price of 50 leave 0.
    const int price = mData->UnlockFragNum(centred);
    if (mData->Message(centred) && RoleFragCollectDataModule::FragNum() >= price) {
      Views().OpenView(ViewsName::RedeemPresentViewModule);
      RoleFragCollectDataModule::FragNum(RoleFragCollectDataModule::FragNum() - price);
      // Ball props are numbered 99 above the role types: type 2 becomes prop 101, the lowest id
      // HandleEvent accepts.
      PropUtil::AddBall(static_cast<int>(centred) + 99);
      if (RoleFragCollectMono* bar = mRoleFragMono.Get()) bar->RefreshProgress();
      BallManager::ChangeUseSwitchBall(centred);
    }
  }
  // Runs whether or not the purchase went through, so the button always ends up matching the
  // stored state. After a purchase it follows the switch to the new role, since the button's text
  // depends on the role in use.
  SetRoleButton(centred);
}

void RoleFragCollectViewModule::OnClickClose() { Views().CloseView(GetName()); }
