#pragma once
// The two consent pop-ups and their text panels.
//
// GDPRController: the script of the consent pop-up "base/popup/GDPRPopUp", asked once at start-up where the
// ad network needs consent (ADUtils::InitializeAds). Its panels stand above every screen (parent 50080,
// container 50200). It starts on the terms panel; "PPButton" shows the two privacy-policy panels, "TOSButton"
// the two terms-of-service panels, their close buttons bring the terms back. "YesButton" stores consent
// given (1), "NoButton" its refusal (2); either passes it to the ad network at once, starts the network,
// clears ADUtils::isGDPR and hides the pop-up, which then destroys itself. When destroyed it stops the
// routine that opened it and lets its template go. It is a pop-up of the menu: while the run's objects are
// in (a level entered by other means than the home screen) it stands aside, and it shows again back at
// the menu.
//
// PrivacyPopUpController: the script of the settings' privacy pop-up "base/popup/PrivacyPopUp": exactly one
// pair of tab background and text panel shows: the privacy policy (at the start, "PrivacyPolicyButton"),
// the terms of service ("TOSButton") or the ad choices ("ADChoicesButton"); "CloseButton" closes it.
//
// Both bind their buttons by child name when they start; the panels are their named children (template
// properties of the same names may name others).

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class PopupMotion;

namespace engine {
class GameObject;
class PropertyIO;
class UIPanel;
}  // namespace engine

class GDPRController : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "base/popup/GDPRPopUp";
  static constexpr int kParentDepth = 50080;
  static constexpr int kContainerDepth = 50200;

  // Opens the pop-up under the UI root unless one is open; answers it (null when its template is missing).
  static GDPRController* Open();
  // The open pop-up, or null.
  static GDPRController* Current();

  engine::Handle<PopupMotion> popupMotion;
  engine::Handle<engine::UIPanel> parentPanel;
  engine::Handle<engine::UIPanel> containerPanel;
  engine::Handle<engine::GameObject> TermsPanel, PrivacyPolicyPanel1, PrivacyPolicyPanel2, TOSPanel1, TOSPanel2;

  void YesButtonPressed();
  void NoButtonPressed();
  void PPButtonPressed();
  void TOSButtonPressed();
  void ClosePPolicyPressed() { Star(); }
  void CloseTOSPressed() { Star(); }
  // The terms panel alone.
  void Star();

  ~GDPRController() override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Properties(engine::PropertyIO& io);

 private:
  void Answer(bool accept);
  void StandAside(bool aside);
  bool m_aside = false;
  void Show(bool terms, bool privacy, bool tos);
  bool m_answered = false;
};

class PrivacyPopUpController : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "base/popup/PrivacyPopUp";

  // Opens the pop-up under the UI root; answers it (null when its template is missing).
  static PrivacyPopUpController* Open();

  engine::Handle<engine::GameObject> PrivacyPolicyBg, PrivacyPolicyPanel, TOSBg, TOSPanel, ADChoicesBg, ADChoicesPanel;

  void PPolicyPressed() { Show(0); }
  void TOSPressed() { Show(1); }
  void ADChoicesPressed() { Show(2); }
  // The privacy policy.
  void Star() { Show(0); }
  void Close();
  // Which pair shows: 0 privacy policy, 1 terms of service, 2 ad choices.
  int Showing() const { return m_showing; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Properties(engine::PropertyIO& io);

 private:
  void Show(int pair);
  int m_showing = 0;
};
