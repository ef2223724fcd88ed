#include "app/demo_play_input.h"

#include <fmt/format.h>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/ui_camera.h"
#include "run/game_input.h"
#include "run/game_manager.h"
#include "ui/home/gdpr_controller.h"
#include "ui/home/login_view_module.h"

namespace {

ViewModuleManager& Views() { return Singleton<ViewModuleManager>::GetSingleton(); }

engine::GameObject* FindUnder(engine::GameObject* root, const char* name) {
  if (!root) return nullptr;
  for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
    if (t->GetGameObject()->Name() == name && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
  }
  return nullptr;
}

// Screens that come and go by themselves (a fade, a spinner, a note): the demo waits for them.
bool Passing(const std::string& name) {
  return name == ViewsName::TopViewModule || name == ViewsName::ProcessViewModule || name == ViewsName::ToastViewModule ||
         name == ViewsName::LoadingViewModule;
}

// The screens open over the home screen, by name, comma-separated; empty when none is.
std::string OverTheHome() {
  std::string open;
  for (const std::string& name : Views().GetAllKeys()) {
    if (name == ViewsName::LoginViewModule || Passing(name) || !Views().IsOpened(name)) continue;
    open += (open.empty() ? "" : ", ") + name;
  }
  return open;
}

// The start screens of a run that the run's back key closes (and that hold its start or cover it).
constexpr const char* kRunStartScreens[] = {
    ViewsName::StartWelfareViewModule,  ViewsName::RoleFragCollectViewModule, ViewsName::FirstCollectFragUI,
    ViewsName::DialogYesViewModule,     ViewsName::DialogViewModule,          ViewsName::ShoppingViewModule,
    ViewsName::PresentGiftViewModule,   ViewsName::ReceiveCollectionRewardViewModule,
};

// Where a tap on the middle of the object lands: on the object (or a child of it), or on what lies over it.
engine::GameObject* UnderTheFinger(engine::GameObject* object, engine::Vector2& at) {
  engine::UICamera* camera = engine::UICamera::Main();
  if (!object || !camera) return nullptr;
  at = camera->WorldToScreenPoint(object->GetTransform()->Position());
  engine::UIHit hit;
  if (!engine::UICamera::InputEnabled() || !camera->Raycast(at, hit)) return nullptr;
  return hit.object;
}

bool Touchable(engine::GameObject* object, engine::Vector2& at) {
  engine::GameObject* hit = UnderTheFinger(object, at);
  return hit && hit->GetTransform()->IsChildOf(object->GetTransform());
}

}  // namespace

void DemoPlayInput::Tap(engine::Vector2 at, std::vector<engine::InputEvent>& out) {
  m_at = at;
  out.push_back(engine::InputEvent::TouchDown(0, at));
  m_up = true;
}

void DemoPlayInput::Back(std::vector<engine::InputEvent>& out) {
  out.push_back(engine::InputEvent::KeyDown(engine::KeyCode::Back));
  m_backUp = true;
}

std::string DemoPlayInput::WhatHeldIt() const {
  if (!m_gaveUp.empty()) return m_gaveUp;
  if (m_runOver) return {};
  if (m_runStarted) return "its run was still rolling";
  if (GameManager::isInitialized) {
    std::string open;
    for (const std::string& name : Views().GetAllKeys()) {
      if (Views().IsOpened(name)) open += (open.empty() ? "" : ", ") + name;
    }
    return fmt::format("world {0} was still waiting for its first press (open: {1})", GameManager::WorldNum(),
                       open.empty() ? std::string("nothing") : open);
  }
  if (Views().IsOpened(ViewsName::LoginViewModule)) {
    const std::string over = OverTheHome();
    return over.empty() ? std::string("it had not reached world 1's Play button yet")
                        : "the home screen was still covered by " + over;
  }
  return "the home screen had not opened";
}

bool DemoPlayInput::AnswerHome(std::vector<engine::InputEvent>& out) {
  auto* home = Views().GetViewModule<LoginViewModule>(ViewsName::LoginViewModule);
  if (!home || !Views().IsOpened(ViewsName::LoginViewModule) || m_homeFrames < m_nextStep) return false;
  for (const std::string& name : Views().GetAllKeys()) {
    if (Passing(name) && Views().IsOpened(name)) return true;
  }
  if (home->Moving()) return true;
  m_nextStep = m_homeFrames + kStepFrames;
  // Whatever this start opened over the home screen is put away with the back key, one screen a press.
  if (const std::string over = OverTheHome(); !over.empty()) {
    if (++m_backs > kMostBacks) {
      GiveUp(fmt::format("{0} stayed over the home screen after {1} presses of the back key", over, kMostBacks));
      return true;
    }
    Back(out);
    return true;
  }
  const int worldOne = home->getIndexByLevelNumber(1);
  if (home->m_currentKey != worldOne) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY,
                                                         MoveInfo(worldOne, false, 0.3f, false));
    m_nextStep = m_homeFrames + kMoveFrames;
    return true;
  }
  engine::GameObject* play = FindUnder(Views().GetViewGameObject(ViewsName::LoginViewModule), "LevelButton");
  engine::Vector2 at;
  if (!play || !Touchable(play, at)) {
    // The home screen takes no touches for a moment after it opens; then a tap must reach the button.
    if (++m_backs > kMostBacks) {
      engine::GameObject* hit = play ? UnderTheFinger(play, at) : nullptr;
      GiveUp(!play ? std::string("world 1's card shows no Play button")
                   : "world 1's Play button takes no tap: the finger lands on " + (hit ? hit->Name() : std::string("nothing")));
    }
    return true;
  }
  if (++m_playTaps > kMostPlayTaps) {
    GiveUp(fmt::format("{0} taps on world 1's Play button brought no run", kMostPlayTaps));
    return true;
  }
  Tap(at, out);
  return true;
}

bool DemoPlayInput::AnswerRunStart(std::vector<engine::InputEvent>& out) {
  auto& views = Views();
  if (views.IsOpened(ViewsName::ResultCountDownViewModule)) {
    GiveUp("the player is out of balls, and the run waits until they recharge");
    return true;
  }
  // The tutorial's message holds the ball until its button shows and is tapped; the run then starts again.
  if (views.IsOpened(ViewsName::TutorialViewModule)) {
    engine::GameObject* ok = FindUnder(views.GetViewGameObject(ViewsName::TutorialViewModule), "btn_yes");
    engine::Vector2 at;
    if (ok && Touchable(ok, at) && ++m_waitFrames >= kStepFrames) {
      m_waitFrames = 0;
      Tap(at, out);
    }
    return true;
  }
  for (const char* name : kRunStartScreens) {
    if (!views.IsOpened(name)) continue;
    if (++m_waitFrames >= kStepFrames) {
      m_waitFrames = 0;
      Back(out);
    }
    return true;
  }
  return false;
}

void DemoPlayInput::Collect(uint64_t, std::vector<engine::InputEvent>& out) {
  if (m_up || m_backUp) {
    if (m_up) out.push_back(engine::InputEvent::TouchUp(0, m_at));
    if (m_backUp) out.push_back(engine::InputEvent::KeyUp(engine::KeyCode::Back));
    m_up = m_backUp = false;
    return;
  }
  if (!m_gaveUp.empty()) return;
  // The home screen's frames count from its opening, also under the consent pop-up.
  if (!GameManager::isInitialized && Views().IsOpened(ViewsName::LoginViewModule)) ++m_homeFrames;
  // A first start where consent has to be asked shows the consent pop-up over the home screen: the demo
  // player agrees, as it must answer before it can reach the Play button.
  if (GDPRController* consent = GDPRController::Current()) {
    engine::GameObject* yes = FindUnder(consent->GetGameObject(), "YesButton");
    engine::UICamera* camera = engine::UICamera::Main();
    if (++m_consentFrames > kConsentSettleFrames && yes && camera) {
      m_consentFrames = 0;
      Tap(camera->WorldToScreenPoint(yes->GetTransform()->Position()), out);
    }
    return;
  }
  if (!GameManager::isInitialized) {
    if (!m_runStarted) AnswerHome(out);
    return;
  }
  // The run: the start screens answered, then the autopilot starts and steers it; when it is over the
  // finger comes up once.
  if (RunView::GameStarted()) m_runStarted = true;
  if (!m_runStarted && GameInput::m_isListen) {
    if (++m_waitingFrames > kRunStartFrames) {
      GiveUp(WhatHeldIt() + fmt::format(" for {0} s", kRunStartFrames / 60));
      return;
    }
    if (AnswerRunStart(out)) return;
  }
  if (m_runStarted && GameManager::GameOver) {
    if (!m_runOver) m_pilot.Lift();
    m_runOver = true;
  }
  if (m_runOver) ++m_overFrames;
  if (m_runOver && !m_pilot.FingerDown()) return;
  m_pilot.Frame(out);
}
