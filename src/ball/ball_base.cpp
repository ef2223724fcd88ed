/*
 * Carries the parts shared by ball skins: picking the visible geometry, rolling and leaning it,
 * the mirrored clone and the explosion fragments. A skin first fills the ball's geometry slots by
 * object name; Poly then caches the slot that matches its quality, and rolling, leaning and
 * cloning all work on that cached object. Scene objects are held through handles and tested before
 * use, so a missing part skips its step. Materials come from the shared master table, except on
 * the clone, whose transparency is set through GetMaterial.
 */
#include "ball/ball_base.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "ball/ball.h"
#include "engine/math/rotation.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/property_io.h"
#include "engine/time/time.h"
#include "render/look/material_manager.h"

TR_REGISTER_COMPONENT(AnimationCurveForBall, "AnimationCurveForBall");

void AnimationCurveForBall::Properties(engine::PropertyIO& io) {
  // Reading starts from a null value, so a template without the property leaves the present curve
  // as it was.
  nlohmann::json keys = io.IsReading() ? nlohmann::json() : mAnimationCurve.ToJson();
  io.Field("mAnimationCurve", keys);
  if (!io.IsReading() || keys.is_null()) return;
  // Parsing goes into a separate curve, so unreadable keys cost a warning and mAnimationCurve
  // keeps its earlier keys.
  engine::AnimationCurve read;
  std::string error;
  if (engine::AnimationCurve::FromJson(keys, read, &error)) {
    mAnimationCurve = std::move(read);
  } else {
    Debuger::LogWarning(fmt::format("BALL: the curve of \"{0}\" cannot be read: {1}",
                                    GetGameObject() ? GetGameObject()->Name() : std::string(), error));
  }
}

namespace {

// Null for a name missing from the table; callers then leave the renderer's present material
// alone.
std::shared_ptr<engine::Material> MasterMaterial(MaterialName name) {
  if (!MaterialManager::Materials.ContainsKey(name)) return nullptr;
  return MaterialManager::Materials[name];
}

// Depth first, with root itself included: when two objects share a name, the first one met in
// child order wins.
engine::GameObject* FindDescendant(engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  if (root->Name() == name) return root;
  for (int i = 0, n = root->ChildCount(); i < n; ++i) {
    if (engine::GameObject* found = FindDescendant(root->ChildAt(i), name)) return found;
  }
  return nullptr;
}

void ForEachObject(engine::GameObject* root, const std::function<void(engine::GameObject&)>& visit) {
  if (!root) return;
  visit(*root);
  // The child count is read once, before the loop, so visit must not add or remove children.
  for (int i = 0, n = root->ChildCount(); i < n; ++i) ForEachObject(root->ChildAt(i), visit);
}

// A copy of an object at the origin with identity rotation, under parent (or at the scene root).
engine::GameObject* CopyAtOrigin(const engine::GameObject& original, engine::Transform* parent) {
  engine::InstantiateOptions options;
  options.parent = parent;
  options.cloneSuffix = false;
  engine::GameObject* copy = engine::Instantiate(original, options);
  if (!copy) return nullptr;
  copy->GetTransform()->SetLocalPosition(engine::Vector3(0.0f));
  copy->GetTransform()->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  return copy;
}

}  // namespace

// ---- Fragments ----

BallBase::Fragment::Fragment(engine::Renderer* fragmentRenderer, MaterialName materialBall, MaterialName materialInner)
    : m_materialBall(materialBall), m_materialInner(materialInner), m_renderer(fragmentRenderer) {
  // With no renderer both handles stay empty, and the later calls on this fragment do nothing.
  if (!fragmentRenderer) return;
  transform = fragmentRenderer->GetTransform();
  transform->SetLocalPosition(engine::Vector3(0.0f));
  if (auto material = MasterMaterial(m_materialBall)) fragmentRenderer->SetSharedMaterial(std::move(material));
}

void BallBase::Fragment::UpdateExploding() {
  // moveVector is in units per second: at its default of 12.5 along z, a frame of 0.02 s moves the
  // fragment by 0.25.
  if (engine::Transform* t = transform.Get()) {
    t->SetLocalPosition(t->LocalPosition() + moveVector * engine::Time::SmoothDeltaTime());
  }
}

void BallBase::Fragment::SetPos(float newPosZ) {
  if (engine::Transform* t = transform.Get()) {
    engine::Vector3 p = t->LocalPosition();
    p.z = newPosZ;
    t->SetLocalPosition(p);
  }
}

void BallBase::Fragment::Energize() {
  if (engine::Renderer* r = m_renderer.Get()) {
    if (auto material = MasterMaterial(m_materialInner)) r->SetSharedMaterial(std::move(material));
  }
}

void BallBase::Fragment::Reset() {
  // x and y are kept, which is enough for the default moveVector because it points along z.
  SetPos(0.0f);
  if (engine::Renderer* r = m_renderer.Get()) {
    if (auto material = MasterMaterial(m_materialBall)) r->SetSharedMaterial(std::move(material));
  }
}

// ---- Hooks with a base behaviour ----

void BallBase::DestroyLocal() {
  if (engine::GameObject* object = m_ballObject.Get()) engine::Object::DestroyImmediate(object);
  m_ballObject = nullptr;
  // The clone has no parent, so destroying the skin object does not take it along. CloseCloneBall
  // therefore runs after the skin object is gone, and an override must not rely on it.
  DestoryCloneBall();
}

// ---- The shown geometry ----

engine::GameObject* BallBase::Poly() {
  if (!m_polyLookedUp && m_ball) {
    switch (m_quality) {
      case DeviceQualityChecker::Quality::High:
        m_poly = m_ball->GeoHighPoly.Get();
        break;
      case DeviceQualityChecker::Quality::Low:
        m_poly = m_ball->GeoLowPoly.Get();
        break;
      case DeviceQualityChecker::Quality::Pour:
        m_poly = m_ball->GeoQuad.Get();
        break;
    }
    // A failed lookup is not remembered, so a call made before the slots are filled is tried again
    // later. Once found, the object stays cached even if m_quality or the slots change.
    m_polyLookedUp = m_poly.Get() != nullptr;
    if (m_polyLookedUp) m_polyParent = m_poly->ParentObject();
  }
  return m_poly.Get();
}

engine::GameObject* BallBase::PolyParent() {
  Poly();
  return m_polyParent.Get();
}

void BallBase::FillGeometrySlotsFrom(engine::GameObject* root) {
  if (!m_ball) return;
  // A name that is not found sets its slot to null, replacing what an earlier skin left there.
  m_ball->QuadGroup = FindDescendant(root, "QuadGroup");
  m_ball->GeoGroup = FindDescendant(root, "GeoGroup");
  m_ball->FragmentsGroup = FindDescendant(root, "FragmentsGroup");
  m_ball->GeoQuad = FindDescendant(root, "BallQuad");
  m_ball->GeoLowPoly = FindDescendant(root, "BallGeo_LowPoly");
  m_ball->GeoHighPoly = FindDescendant(root, "BallGeo_HighPoly");
}

void BallBase::SwitchQuality() {
  // Neither m_quality nor the cached geometry changes here; just the parent's rotation is reset.
  if (!m_isCanRotation) return;
  if (engine::GameObject* parent = PolyParent()) {
    parent->GetTransform()->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  }
}

// ---- Rolling and lean ----

void BallBase::OnBallRotationUpdate(const engine::Vector3& ballPostion, const engine::Vector3& ballVelocity) {
  engine::GameObject* poly = Poly();
  engine::GameObject* parent = PolyParent();
  if (!poly || !parent) return;
  if (m_isCanRotation) {
    // A step of 0.1 rows at rotation speed 1 turns the ball by 5 degrees, or -5 with
    // mIsForwardRotation. The turn is multiplied on the right, so it adds up about the geometry's
    // own x axis.
    const float angle = m_rotationSpeed * ballVelocity.y * (mIsForwardRotation ? -50.0f : 50.0f);
    engine::Transform* t = poly->GetTransform();
    t->SetLocalRotation(t->LocalRotation() * engine::AngleAxis(angle, engine::Vector3(1.0f, 0.0f, 0.0f)));
    if (engine::GameObject* clone = m_CloneBall.Get()) clone->GetTransform()->SetLocalRotation(t->LocalRotation());
  }
  engine::Transform* pt = parent->GetTransform();
  // The aim point lies half a row ahead, shifted by this frame's sideways step. With the parent at
  // the ball's position, a step of 0.1 leans it by about 11 degrees, since atan(0.1 / 0.5) is
  // 11.3. The lean goes on the parent so that it does not mix with the rolling below it.
  const engine::Vector3 target(ballPostion.x + ballVelocity.x, ballPostion.y + 0.5f, 0.0f);
  pt->SetRotation(ClampRotation(MathRotation(*pt, target), -60.0f, 60.0f));
}

engine::Quaternion BallBase::MathRotation(const engine::Transform& objTransform, engine::Vector3 targetPosition) {
  const engine::Vector3 q = objTransform.Position();
  // A target behind the object is reflected to the front, so the up axis never points backwards:
  // at y 10, a target at 9.5 becomes 10.5.
  if (targetPosition.y < q.y) targetPosition.y = 2.0f * q.y - targetPosition.y;
  const engine::Quaternion look = engine::LookRotation(engine::Vector3(0.0f, 0.0f, 1.0f), targetPosition - q);
  const float z = engine::ToEulerAngles(look).z;
  const engine::Vector3 own = objTransform.EulerAngles();
  return engine::Euler(own.x, own.y, z);
}

engine::Quaternion BallBase::ClampRotation(const engine::Quaternion& roation, float min, float max) {
  const engine::Vector3 e = engine::ToEulerAngles(roation);
  // The sign of w tells the side of the lean, as w is cos(z / 2) for a turn about z alone. With
  // limits of -60 and 60, an angle of 75 on the positive side becomes 60, and 280 on the other
  // side becomes 300.
  const float z = roation.w > 0.0f ? std::clamp(e.z, 0.0f, max) : std::clamp(e.z, min + 360.0f, 360.0f);
  return engine::Euler(e.x, e.y, z);
}

// ---- Clone ball ----

void BallBase::CloneBall(engine::GameObject* superJumpObj, engine::GameObject* flyObj) {
  engine::GameObject* poly = Poly();
  if (!m_CloneBall && poly) {
    // Without a parent, the clone's local position is its world position, which UpdateCloneBall
    // relies on.
    engine::GameObject* clone = CopyAtOrigin(*poly, nullptr);
    if (clone) {
      clone->SetName("CloneBall");
      m_CloneBall = clone;
      // The effect copies hang under the clone before the material pass below, so they turn
      // see-through with it and are later destroyed with it.
      if (superJumpObj) m_CloneBallSuperJump = CopyAtOrigin(*superJumpObj, clone->GetTransform());
      if (flyObj) m_CloneBallFly = CopyAtOrigin(*flyObj, clone->GetTransform());
      ForEachObject(clone, [](engine::GameObject& object) {
        for (engine::Renderer* renderer : object.GetComponents<engine::Renderer>()) {
          const std::shared_ptr<engine::Material> shared = renderer->GetSharedMaterial();
          if (!shared) continue;
          const std::string shader = shared->ShaderName();
          if (shader != RoleShader && shader != LitShader) continue;
          if (engine::Material* own = renderer->GetMaterial()) {
            own->SetFloat("_Alpha", 0.3f);
            own->EnableKeyword("_ALPHAANIM_ON");
            own->SetFloat("_AinmSpeed", 1.0f);
          }
        }
      });
    }
  }
  // Outside the guard on purpose: the hook runs on repeated calls too, and gets null when there
  // was no geometry to copy.
  ShowCloneBall(m_CloneBall.Get());
}

void BallBase::UpdateCloneBall(const engine::Vector3& ballPostion, BallJumpState jumpState, BallState state) {
  engine::GameObject* clone = m_CloneBall.Get();
  if (!clone) return;
  // Mirrors x about the track centre 2.5: a ball at 1.5 puts the clone at 3.5, and at 2.5 the two
  // coincide.
  clone->GetTransform()->SetLocalPosition(engine::Vector3(5.0f - ballPostion.x, ballPostion.y, ballPostion.z));
  if (engine::GameObject* superJump = m_CloneBallSuperJump.Get()) {
    superJump->SetActive(jumpState == BallJumpState::SuperJump);
  }
  if (engine::GameObject* fly = m_CloneBallFly.Get()) {
    fly->SetActive(state == BallState::StartFlyBall || state == BallState::FlyBalling ||
                   state == BallState::EndFlyBall);
  }
}

void BallBase::DestoryCloneBall() {
  // The hook comes first, while the clone still exists for an override to use.
  CloseCloneBall();
  if (engine::GameObject* clone = m_CloneBall.Get()) engine::Object::DestroyImmediate(clone);
  // An empty handle lets the next CloneBall build a new clone.
  m_CloneBall = nullptr;
  m_CloneBallSuperJump = nullptr;
  m_CloneBallFly = nullptr;
}
