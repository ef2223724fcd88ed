#include "app/demo_play_input.h"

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

engine::GameObject* FindUnder(engine::GameObject* root, const char* name) {
  if (!root) return nullptr;
  for (engine::Transform* t : root->GetTransform()->GetComponentsInChildren<engine::Transform>(false)) {
    if (t->GetGameObject()->Name() == name && t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
  }
  return nullptr;
}

}  // namespace

void DemoPlayInput::Tap(engine::Vector2 at, std::vector<engine::InputEvent>& out) {
  m_at = at;
  out.push_back(engine::InputEvent::TouchDown(0, at));
  m_up = true;
}

void DemoPlayInput::Collect(uint64_t, std::vector<engine::InputEvent>& out) {
  if (m_up) {
    out.push_back(engine::InputEvent::TouchUp(0, m_at));
    m_up = false;
    return;
  }
  // A first start where consent has to be asked shows the consent pop-up over the home screen: the demo
  // player agrees, as it must answer before it can reach the Play button.
  if (GDPRController* consent = GDPRController::Current(); consent && ++m_consentFrames > kConsentSettleFrames) {
    engine::GameObject* yes = FindUnder(consent->GetGameObject(), "YesButton");
    engine::UICamera* camera = engine::UICamera::Main();
    if (yes && camera) {
      m_consentFrames = 0;
      Tap(camera->WorldToScreenPoint(yes->GetTransform()->Position()), out);
      return;
    }
  }
  auto& views = Singleton<ViewModuleManager>::GetSingleton();
  // The home screen takes taps a second after it opens; world 1 is brought into view on the carousel.
  if (!m_playPressed && views.IsOpened(ViewsName::LoginViewModule) && ++m_homeFrames == kHomeSettleFrames) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_REFRESH_LOGINKEY,
                                                         MoveInfo(1, false, 0.3f, false));
    return;
  }
  if (!m_playPressed && m_homeFrames > kHomeSettleFrames + 30) {
    engine::GameObject* play = FindUnder(views.GetViewGameObject(ViewsName::LoginViewModule), "LevelButton");
    engine::UICamera* camera = engine::UICamera::Main();
    if (!play || !camera) return;
    m_playPressed = true;
    Tap(camera->WorldToScreenPoint(play->GetTransform()->Position()), out);
    return;
  }
  if (!m_playPressed || !GameManager::isInitialized) return;
  // The run: the autopilot starts and steers it; when it is over the finger comes up once.
  if (GameManager::GameStarted) m_runStarted = true;
  if (m_runStarted && GameManager::GameOver) {
    if (!m_runOver) m_pilot.Lift();
    m_runOver = true;
  }
  if (m_runOver) ++m_overFrames;
  if (m_runOver && !m_pilot.FingerDown()) return;
  m_pilot.Frame(out);
}
