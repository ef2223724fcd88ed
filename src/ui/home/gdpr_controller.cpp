/*
 * Runs the two consent pop-ups from template to destruction. Both Open methods instantiate a
 * template through OpenTemplate; Awake then looks up the panels the template left unset, Start
 * binds the buttons by name, and each press ends in a Show that switches whole panel sets. The
 * consent pop-up is held to one live instance through s_current, which Awake sets and OnDestroy or
 * the destructor clears. Its answer goes through Answer, which counts once, hands the choice to
 * ADUtils and then removes the pop-up. OnDestroy lets the template go, so it can be loaded afresh
 * next time.
 */
#include "ui/home/gdpr_controller.h"

#include <functional>
#include <string>

#include "app/core/coroutine_manager.h"
#include "app/core/debuger.h"
#include "app/framework/screen_widgets.h"
#include "app/level/scene_switcher.h"
#include "app/widgets/popup_motion.h"
#include "bridges/ad_utils.h"
#include "bridges/resources_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/property_io.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_panel.h"

namespace {

// The consent pop-up that owns the screen. Awake sets it rather than Open, so an instance created
// by other means is counted too.
GDPRController* s_current = nullptr;

using Named = ScreenWidgets;

// A panel the template did not set is looked up by its name; the pop-ups run without one.
void Fill(engine::Handle<engine::GameObject>& field, const Named& named, const char* name) {
  // A handle the template did set is kept, so the template's choice wins over the child's name.
  if (!field.Get()) field = named.Get(name);
}

// A missing button is logged and skipped, so the remaining buttons still get their handlers.
void Bind(const Named& named, const char* button, std::function<void()> handler) {
  engine::UIButton* clickable = named.Component<engine::UIButton>(button);
  if (!clickable) {
    Debuger::LogErrorFormat("GDPR: ERROR: the pop-up has no button \"{0}\"", button);
    return;
  }
  // The handlers hold the raw controller pointer, so they must only go on buttons that live and
  // die with its pop-up.
  clickable->SetOnClick(std::move(handler));
}

void SetShown(engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// The pop-up's template instantiated under the UI root at unit scale.
engine::GameObject* OpenTemplate(const char* path) {
  auto tmpl = ResourcesManager::Load<engine::TemplateAsset>(path);
  if (!tmpl) {
    Debuger::LogErrorFormat("GDPR: ERROR: no pop-up at {0}", path);
    return nullptr;
  }
  engine::GameObject* popup = engine::Instantiate(*tmpl);
  if (!popup) return nullptr;
  // Without a "UI Root" the pop-up still opens, only unparented.
  if (engine::GameObject* uiRoot = engine::GameObject::Find("UI Root")) {
    popup->GetTransform()->SetParent(uiRoot->GetTransform(), true);
  }
  // Set after the parenting, so that whatever scale the parenting leaves behind is overwritten.
  popup->GetTransform()->SetLocalScale({1, 1, 1});
  return popup;
}

// The path is released first; the sweep after it can then drop assets that only this template was
// using.
void ForgetTemplate(const char* path) {
  ResourcesManager::Unload({path});
  ResourcesManager::UnloadUnusedAssets();
}

}  // namespace

GDPRController* GDPRController::Current() { return s_current; }

GDPRController* GDPRController::Open() {
  if (s_current) return s_current;
  engine::GameObject* popup = OpenTemplate(kTemplatePath);
  GDPRController* controller = popup ? popup->GetComponent<GDPRController>() : nullptr;
  if (popup && !controller) Debuger::LogErrorFormat("GDPR: ERROR: {0} carries no GDPRController", kTemplatePath);
  return controller;
}

// Covers an instance that goes without OnDestroy having cleared the pointer, which would otherwise
// dangle. The comparison keeps a rejected second pop-up from clearing the first one's entry.
GDPRController::~GDPRController() {
  if (s_current == this) s_current = nullptr;
}

// The strings are the property names templates use, so renaming one cuts off the templates that
// set it.
void GDPRController::Properties(engine::PropertyIO& io) {
  io.Field("popupMotion", popupMotion);
  io.Field("parentPanel", parentPanel);
  io.Field("containerPanel", containerPanel);
  io.Field("TermsPanel", TermsPanel);
  io.Field("PrivacyPolicyPanel1", PrivacyPolicyPanel1);
  io.Field("PrivacyPolicyPanel2", PrivacyPolicyPanel2);
  io.Field("TOSPanel1", TOSPanel1);
  io.Field("TOSPanel2", TOSPanel2);
}

void GDPRController::Awake() {
  // One consent pop-up at a time: the loading screen's opening finds the one already asking.
  if (s_current && s_current != this) {
    // Marks the duplicate as answered, so a press that reaches it before it is gone ends at the
    // guard in Answer and stores no consent. Returning before s_current is set also makes its
    // OnDestroy leave the first pop-up's routine and template alone.
    m_answered = true;
    engine::Object::Destroy(GetGameObject());
    return;
  }
  s_current = this;
  const Named named = ScreenWidgets::Of(GetGameObject());
  Fill(TermsPanel, named, "TermsPanel");
  Fill(PrivacyPolicyPanel1, named, "PrivacyPolicyPanel1");
  Fill(PrivacyPolicyPanel2, named, "PrivacyPolicyPanel2");
  Fill(TOSPanel1, named, "TOSPanel1");
  Fill(TOSPanel2, named, "TOSPanel2");
  if (!parentPanel.Get()) parentPanel = GetComponent<engine::UIPanel>();
  if (!containerPanel.Get()) {
    if (auto* container = named.Component<engine::UIPanel>("Container")) containerPanel = container;
  }
  if (!popupMotion.Get()) popupMotion = GetComponent<PopupMotion>();
  // Applied here already, so a pop-up created outside the menu is hidden without waiting for the
  // first Update.
  StandAside(SceneSwitcher::currentScene != SceneSwitcher::SceneEnum::Menu);
}

// The depths are set again at every enabling; a panel that neither the template nor Awake supplied
// is skipped.
void GDPRController::OnEnable() {
  if (engine::UIPanel* panel = parentPanel.Get()) panel->SetDepth(kParentDepth);
  if (engine::UIPanel* panel = containerPanel.Get()) panel->SetDepth(kContainerDepth);
}

void GDPRController::Start() {
  const Named named = ScreenWidgets::Of(GetGameObject());
  Bind(named, "YesButton", [this] { YesButtonPressed(); });
  Bind(named, "NoButton", [this] { NoButtonPressed(); });
  Bind(named, "PPButton", [this] { PPButtonPressed(); });
  Bind(named, "TOSButton", [this] { TOSButtonPressed(); });
  Bind(named, "ClosePPButton", [this] { ClosePPolicyPressed(); });
  Bind(named, "CloseTOSButton", [this] { CloseTOSPressed(); });
  Star();
}

// Polls the scene each frame; StandAside returns at once while nothing has changed.
void GDPRController::Update() { StandAside(SceneSwitcher::currentScene != SceneSwitcher::SceneEnum::Menu); }

// Acts only on a change. In the menu m_aside is false and aside is false, so nothing happens; on
// leaving the menu aside turns true and the children are switched off once, until the return
// switches them on.
void GDPRController::StandAside(bool aside) {
  if (aside == m_aside) return;
  m_aside = aside;
  // Its children go out of sight and take no taps; the controller on the root keeps watching.
  engine::Transform* root = GetTransform();
  // Only direct children are switched, which takes their subtrees along. Switching the root off
  // instead would stop Update, and nothing would bring the pop-up back.
  for (int i = 0; i < root->ChildCount(); ++i) root->GetChild(i)->GetGameObject()->SetActive(!aside);
}

// Each caller passes exactly one true. PPButtonPressed gives (false, true, false): both privacy
// panels go on, the terms panel and both TOS panels go off.
void GDPRController::Show(bool terms, bool privacy, bool tos) {
  SetShown(TermsPanel, terms);
  SetShown(PrivacyPolicyPanel1, privacy);
  SetShown(PrivacyPolicyPanel2, privacy);
  SetShown(TOSPanel1, tos);
  SetShown(TOSPanel2, tos);
}

void GDPRController::Star() { Show(true, false, false); }
void GDPRController::PPButtonPressed() { Show(false, true, false); }
void GDPRController::TOSButtonPressed() { Show(false, false, true); }

void GDPRController::YesButtonPressed() { Answer(true); }
void GDPRController::NoButtonPressed() { Answer(false); }

// The first press decides. The pop-up stays alive while its hide motion plays, so a second tap,
// even on the other button, must not send another answer.
void GDPRController::Answer(bool accept) {
  if (m_answered) return;
  m_answered = true;
  ADUtils::AnswerConsent(accept);
  PopupMotion* motion = popupMotion.Get();
  // PlayHide needs an animation controller; without a motion or its controller the pop-up is
  // destroyed directly, or it would stay on screen.
  if (motion && motion->animationController.Get()) {
    motion->PlayHide();
  } else {
    engine::Object::Destroy(GetGameObject());
  }
}

// Cleans up for the current pop-up only. A rejected duplicate shares the template path and the
// waiting routine with the first, so it must touch neither.
void GDPRController::OnDestroy() {
  if (s_current != this) return;  // a second pop-up that gave way to the first
  s_current = nullptr;
  CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_SHOW_GDPR);
  ForgetTemplate(kTemplatePath);
}

// Unlike GDPRController::Open it looks for no open instance: each call makes another pop-up.
PrivacyPopUpController* PrivacyPopUpController::Open() {
  engine::GameObject* popup = OpenTemplate(kTemplatePath);
  PrivacyPopUpController* controller = popup ? popup->GetComponent<PrivacyPopUpController>() : nullptr;
  if (popup && !controller) Debuger::LogErrorFormat("GDPR: ERROR: {0} carries no PrivacyPopUpController", kTemplatePath);
  return controller;
}

void PrivacyPopUpController::Properties(engine::PropertyIO& io) {
  io.Field("PrivacyPolicyBg", PrivacyPolicyBg);
  io.Field("PrivacyPolicyPanel", PrivacyPolicyPanel);
  io.Field("TOSBg", TOSBg);
  io.Field("TOSPanel", TOSPanel);
  io.Field("ADChoicesBg", ADChoicesBg);
  io.Field("ADChoicesPanel", ADChoicesPanel);
}

void PrivacyPopUpController::Awake() {
  const Named named = ScreenWidgets::Of(GetGameObject());
  Fill(PrivacyPolicyBg, named, "PrivacyPolicyBg");
  Fill(PrivacyPolicyPanel, named, "PrivacyPolicyPanel");
  Fill(TOSBg, named, "TOSBg");
  Fill(TOSPanel, named, "TOSPanel");
  Fill(ADChoicesBg, named, "ADChoicesBg");
  Fill(ADChoicesPanel, named, "ADChoicesPanel");
}

// Ends with Star, so one pair shows whatever panels the template was saved with switched on.
void PrivacyPopUpController::Start() {
  const Named named = ScreenWidgets::Of(GetGameObject());
  Bind(named, "PrivacyPolicyButton", [this] { PPolicyPressed(); });
  Bind(named, "TOSButton", [this] { TOSPressed(); });
  Bind(named, "ADChoicesButton", [this] { ADChoicesPressed(); });
  Bind(named, "CloseButton", [this] { Close(); });
  Star();
}

// Each pair is compared with the number, so one call sets all six objects. With pair 1 the two TOS
// objects go on and the other four off; a number outside 0..2 would hide them all.
void PrivacyPopUpController::Show(int pair) {
  m_showing = pair;
  SetShown(PrivacyPolicyBg, pair == 0);
  SetShown(PrivacyPolicyPanel, pair == 0);
  SetShown(TOSBg, pair == 1);
  SetShown(TOSPanel, pair == 1);
  SetShown(ADChoicesBg, pair == 2);
  SetShown(ADChoicesPanel, pair == 2);
}

void PrivacyPopUpController::Close() { engine::Object::Destroy(GetGameObject()); }

void PrivacyPopUpController::OnDestroy() { ForgetTemplate(kTemplatePath); }
