/*
 * Switches the ball between its skin and a snowman model hung under the skin's model parent. init
 * loads the snowman hidden, GetSnowMode shows it and adds the shield prop, HitBall swaps back, and
 * Destory drops the instance and its handles. Both swaps go through ChangeSnowMode, which plays
 * the change effect and toggles the two models together. m_AnimationNumber carries the current
 * clip from GetSnowMode and jump to Update, which returns the snowman to its rolling loop.
 */
#include "ball/snow_mode.h"

#include "app/core/singleton.h"
#include "ball/ball.h"
#include "ball/ball_base.h"
#include "ball/prop_manager.h"
#include "bridges/native_utils.h"
#include "bridges/resources_manager.h"
#include "engine/render/particle_system.h"
#include "engine/resources/asset.h"
#include "engine/scene/object.h"
#include "engine/templates/instantiate.h"
#include "runstate/run_state.h"
#include "track/level_designer.h"

SnowMode* SnowMode::Of(Ball* ball) { return ball ? &ball->m_SnowMode : nullptr; }

void SnowMode::init(BallBase* skin) {
  if (!RunView::TheBall()) return;
  m_ballBase = skin;
  m_ChangeMode = ChangeMode::DefultMode;
  mIsEnd = false;
  const int theme = LevelDesigner::CurrentWorldThemeNumber();
  // In other themes m_ChangeModeObj is not loaded, and that null is what later makes GetSnowMode
  // do nothing.
  if (theme == 52 || theme == 53) m_ChangeModeObj = LoadResource(ChangeMode::SnowManMode);
}

engine::GameObject* SnowMode::LoadResource(ChangeMode mode) {
  if (mode != ChangeMode::SnowManMode || !m_ballBase) return nullptr;
  auto asset = ResourcesManager::Load<engine::TemplateAsset>(SNOW_MAN_PATH);
  if (!asset) return nullptr;
  engine::GameObject* parent = m_ballBase->PolyParent();
  engine::InstantiateOptions options;
  options.parent = parent ? parent->GetTransform() : nullptr;
  engine::GameObject* instance = engine::Instantiate(*asset, options);
  if (!instance) return nullptr;
  instance->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
  if (engine::Transform* child = instance->GetTransform()->Find("role/level_33_xueren")) {
    m_ChildBall = child->GetGameObject();
    // Only the child model is hidden. The instance's root stays active, so the change effect below
    // it can play whichever model is showing.
    m_ChildBall->SetActive(false);
  }
  return instance;
}

void SnowMode::GetSnowMode() {
  // Outside the snow worlds there is no snowman to become.
  if (!m_ChangeModeObj || !m_ChildBall) return;
  m_ChangeMode = ChangeMode::SnowManMode;
  auto& props = Singleton<PropManager>::GetSingleton();
  // The earlier shield goes before the new one is added, so a second pickup starts its own 0.7 s
  // window.
  props.RemoveProp(PropNames::PropSnowManShield);
  m_PropPassiveShield = props.AddProp<PropSnowManShield>(ShieldWindow);
  ChangeSnowMode(true);
  m_SnowManAnim = m_ChildBall->GetComponent<engine::Animation>();
  if (engine::Animation* anim = m_SnowManAnim.Get()) {
    if (engine::AnimationState* state = anim->GetState("SnowMan01")) state->SetWrap(engine::WrapMode::Loop);
    anim->Play("SnowMan01");
  }
  m_AnimationNumber = 1;
}

void SnowMode::HitBall() {
  m_ChangeMode = ChangeMode::DefultMode;
  NativeUtils::ShakePhone();
  ChangeSnowMode(false);
}

void SnowMode::ChangeSnowMode(bool isSnowMode) {
  // SnowManMode is passed in both directions because PlayChangeAnimation ignores any other mode;
  // turning back plays the same effect.
  PlayChangeAnimation(ChangeMode::SnowManMode);
  // Leaving here keeps the skin's model visible when there is no snowman to show in its place.
  if (!m_ChildBall) return;
  m_ChildBall->SetActive(isSnowMode);
  if (m_ballBase) {
    if (engine::GameObject* poly = m_ballBase->Poly()) poly->SetActive(!isSnowMode);
  }
}

void SnowMode::PlayChangeAnimation(ChangeMode mode) {
  if (mode != ChangeMode::SnowManMode || !m_ChangeModeObj) return;
  if (engine::Transform* change = m_ChangeModeObj->GetTransform()->Find("Tx_BallChange")) {
    if (auto* particles = change->GetGameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
}

void SnowMode::jump(BallJumpState jumpState) {
  engine::Animation* anim = m_SnowManAnim.Get();
  if (m_ChangeMode != ChangeMode::SnowManMode || !anim) return;
  if (jumpState == BallJumpState::SuperJump) {
    anim->Play("SnowMan03");
    m_AnimationNumber = 3;
  } else if (jumpState == BallJumpState::Normal) {
    anim->Play("SnowMan02");
    m_AnimationNumber = 2;
  }
}

void SnowMode::Update(BallState state) {
  if (state == BallState::Ended) {
    if (m_ChangeModeObj && !mIsEnd) {
      m_ChangeModeObj->SetActive(false);
      mIsEnd = true;
    }
  } else if (state == BallState::Rolling) {
    engine::Animation* anim = m_SnowManAnim.Get();
    // Restarts the loop only after a jump clip. A SuperJump sets 3, the next Rolling frame sees 3,
    // plays SnowMan01 and sets 1, and later frames leave the loop running.
    if (m_AnimationNumber != 1 && anim) {
      if (engine::AnimationState* s = anim->GetState("SnowMan01")) s->SetWrap(engine::WrapMode::Loop);
      anim->Play("SnowMan01");
      m_AnimationNumber = 1;
    }
  }
}

void SnowMode::Destory() {
  m_ChangeMode = ChangeMode::DefultMode;
  // The handle reads null when the skin has already taken the snowman with it, so Destroy is not
  // called on a dead object.
  if (engine::GameObject* instance = m_ChangeModeObj.Get()) {
    ResourcesManager::Unload({SNOW_MAN_PATH});
    engine::Object::Destroy(instance);
  }
  m_ChangeModeObj = nullptr;
  m_ChildBall = nullptr;
  m_SnowManAnim = nullptr;
  m_ballBase = nullptr;
}
