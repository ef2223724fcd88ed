/*
 * Runs the skin base class through a bare subclass, PlainSkin, on a scene built by hand instead of
 * a shipped template. The fixture makes a ball, hangs a skin object with the expected child names
 * under it and links the two, after which Initialize() fills the ball's geometry slots. The tests
 * then drive rolling, leaning, the mirrored clone and the break fragments by calling the skin
 * directly, with no game loop. The ball's slots are the shared state: what one skin filled in is
 * what Poly() finds later.
 */
#include "ball/ball_base.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string_view>

#include "ball/ball.h"
#include "engine/math/rotation.h"
#include "engine/render/material.h"
#include "engine/render/render_components.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

namespace {

// The shader source is the same for any name, so two materials built from it differ in nothing but
// the shader's name. The clone test relies on this: the name alone must decide which renderer
// turns see-through.
std::shared_ptr<engine::Shader> ShaderNamed(std::string_view name) {
  const std::string text = "@vertex\nvoid main() { gl_Position = vec4(tr_Position, 1.0); }\n@fragment\n"
                           "out vec4 o; void main() { o = vec4(1.0); }\n";
  return engine::Shader::Parse(text, name);
}

// A skin with no overrides but the two it must give.
class PlainSkin : public BallBase {
 public:
  void Initialize() override { FillGeometrySlots(); }
  void HandleProp(const std::string&, PropState) override {}
  // Counts and remembers the call, then passes it on to the base, so a test can see that
  // CloneBall() went through this hook without changing what the hook does.
  void ShowCloneBall(engine::GameObject* obj) override {
    ++clonesShown;
    lastShown = obj;
    BallBase::ShowCloneBall(obj);
  }
  int clonesShown = 0;
  engine::GameObject* lastShown = nullptr;
};

class BallBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterRenderComponents();  // the clone copies renderers
    m_scene = std::make_unique<engine::Scene>("BallBase");
    // Made active before the first Create call, because Create is given a name and a parent but no
    // scene.
    engine::Scene::SetActive(m_scene.get());
    engine::GameObject* ballObject = engine::GameObject::Create("Ball");
    m_ball = ballObject->AddComponent<Ball>();
    // A skin object shaped as the skins' templates are: the named groups and the three geometries.
    m_skinObject = engine::GameObject::Create("Skin", ballObject->GetTransform());
    engine::GameObject* geoGroup = engine::GameObject::Create("GeoGroup", m_skinObject->GetTransform());
    engine::GameObject* rotator = engine::GameObject::Create("Rotator", geoGroup->GetTransform());
    engine::GameObject::Create("BallGeo_HighPoly", rotator->GetTransform());
    engine::GameObject::Create("BallGeo_LowPoly", rotator->GetTransform());
    engine::GameObject::Create("QuadGroup", m_skinObject->GetTransform());
    engine::GameObject* quad = engine::GameObject::Create("BallQuad", m_skinObject->GetTransform());
    (void)quad;
    engine::GameObject::Create("FragmentsGroup", m_skinObject->GetTransform());
    // Both links must be set before Initialize(): it looks up the named children under
    // m_ballObject and stores what it finds in the slots of m_ball.
    m_skin.m_ball = m_ball;
    m_skin.m_ballObject = m_skinObject;
    m_skin.Initialize();
  }
  // The skin is a fixture member and outlives the scene, so it gives up its clone while the scene
  // still exists. This also runs after tests that built no clone or have already destroyed it, so
  // destroying must accept having nothing to destroy.
  void TearDown() override {
    m_skin.DestoryCloneBall();
    m_scene.reset();
    engine::Scene::SetActive(nullptr);
  }

  std::unique_ptr<engine::Scene> m_scene;
  Ball* m_ball = nullptr;
  engine::GameObject* m_skinObject = nullptr;
  PlainSkin m_skin;
};

TEST_F(BallBaseTest, InitializeFillsTheBallsSlotsAndPolyFollowsTheQuality) {
  ASSERT_NE(m_ball->GeoHighPoly.Get(), nullptr);
  EXPECT_EQ(m_ball->GeoHighPoly->Name(), "BallGeo_HighPoly");
  EXPECT_EQ(m_ball->GeoLowPoly->Name(), "BallGeo_LowPoly");
  EXPECT_EQ(m_ball->GeoQuad->Name(), "BallQuad");
  EXPECT_EQ(m_ball->GeoGroup->Name(), "GeoGroup");
  EXPECT_EQ(m_ball->QuadGroup->Name(), "QuadGroup");
  EXPECT_EQ(m_ball->FragmentsGroup->Name(), "FragmentsGroup");

  struct Case {
    DeviceQualityChecker::Quality quality;
    const char* poly;
    const char* parent;
  };
  // Poly() picks the slot by quality and PolyParent() is that object's parent. The quad hangs
  // directly under the skin object in this fixture, not under QuadGroup, hence the parent "Skin"
  // for the third case.
  for (const Case& c : {Case{DeviceQualityChecker::Quality::High, "BallGeo_HighPoly", "Rotator"},
                        Case{DeviceQualityChecker::Quality::Low, "BallGeo_LowPoly", "Rotator"},
                        Case{DeviceQualityChecker::Quality::Pour, "BallQuad", "Skin"}}) {
    // This skin gets neither a skin object nor an Initialize() call. It can answer because Poly()
    // goes through the ball's slots, which m_skin filled in SetUp.
    PlainSkin skin;
    skin.m_ball = m_ball;
    skin.m_quality = c.quality;
    ASSERT_NE(skin.Poly(), nullptr);
    EXPECT_EQ(skin.Poly()->Name(), c.poly);
    EXPECT_EQ(skin.PolyParent()->Name(), c.parent);
  }
}

// The hooks called here have no visible result to check; the point is that the defaults return
// quietly, even when handed null pointers. The questions at the end must answer no, so a skin that
// overrides nothing does not change how the ball dies.
TEST_F(BallBaseTest, ASkinWithoutOverridesDoesNothingAndAnswersNo) {
  m_skin.OnRollingEnter();
  m_skin.OnRollingWating();
  m_skin.OnRollingUpdate(engine::Vector3(1.0f), BallState::Rolling, nullptr);
  m_skin.OnDeathEnter(BallBase::DeathType::COLLIDE);
  m_skin.OnDeathUpdate(BallBase::DeathType::FALLING);
  m_skin.OnJumpEnter(nullptr, true);
  m_skin.OnJumpExit(nullptr);
  m_skin.PauseGame();
  m_skin.UnPauseGame();
  EXPECT_FALSE(m_skin.IsCanKillBall());
  EXPECT_FALSE(m_skin.DeadToNotDrop());
  EXPECT_FALSE(m_skin.IsCanFallBall());
  EXPECT_FALSE(m_skin.mIsCloneModle);
}

TEST_F(BallBaseTest, RollingTurnsTheGeometryByTheDistanceTravelled) {
  struct Case {
    float vy;
    bool forward;
    float speed;
    float degrees;
  };
  // The turn about X works out as forward velocity times rotation speed times 50 degrees, negated
  // when mIsForwardRotation is set: 0.1 * 1.0 * 50 = 5, and 0.2 * 0.5 * 50 = 5 as well. The ball
  // sits at x 2.5 with no sideways velocity, which leaves rolling as the one motion under test.
  for (const Case& c : {Case{0.1f, false, 1.0f, 5.0f}, Case{0.1f, true, 1.0f, -5.0f}, Case{0.2f, false, 0.5f, 5.0f},
                        Case{0.0f, false, 1.0f, 0.0f}}) {
    engine::Transform* poly = m_skin.Poly()->GetTransform();
    // The cases share one geometry object, so a turn left by the case before could otherwise end
    // up in this one's result.
    poly->SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    m_skin.mIsForwardRotation = c.forward;
    m_skin.m_rotationSpeed = c.speed;
    m_skin.OnBallRotationUpdate(engine::Vector3(2.5f, 3.0f, -0.5f), engine::Vector3(0.0f, c.vy, 0.0f));
    const engine::Quaternion expected = engine::AngleAxis(c.degrees, engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(engine::Angle(poly->LocalRotation(), expected), 0.0f, 0.05f) << c.vy << " " << c.forward;
  }
}

// Roll and lean land on different objects: the roll turns the poly itself, the lean turns its
// parent. Switching the roll off must therefore leave the poly's local rotation at identity while
// the parent still tilts.
TEST_F(BallBaseTest, ASkinThatDoesNotRollStillLeans) {
  m_skin.m_isCanRotation = false;
  engine::Transform* poly = m_skin.Poly()->GetTransform();
  // Forward velocity 0.1 is enough to turn a rolling skin by 5 degrees at speed 1, so an unturned
  // poly shows that the flag was obeyed. The sideways 0.3 is what causes the lean.
  m_skin.OnBallRotationUpdate(engine::Vector3(2.5f, 3.0f, -0.5f), engine::Vector3(0.3f, 0.1f, 0.0f));
  EXPECT_NEAR(engine::Angle(poly->LocalRotation(), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f)), 0.0f, 0.01f);
  EXPECT_GT(engine::Angle(m_skin.PolyParent()->GetTransform()->Rotation(), engine::Quaternion(1, 0, 0, 0)), 1.0f);
}

TEST(BallBaseClampTest, TheLeanIsHeldWithinItsBoundOnBothSidesOfZero) {
  struct Case {
    float z;
    float expected;
  };
  // Angles above 180 stand for negative leans. 290 means -70, which is held at -60 and reads back
  // as 300; 330 means -30 and stays. The bounds themselves, 60 and 300, pass through unchanged.
  for (const Case& c : {Case{30.0f, 30.0f}, Case{75.0f, 60.0f}, Case{290.0f, 300.0f}, Case{330.0f, 330.0f},
                        Case{0.0f, 0.0f}, Case{60.0f, 60.0f}, Case{300.0f, 300.0f}}) {
    const engine::Quaternion clamped = BallBase::ClampRotation(engine::Euler(0.0f, 0.0f, c.z), -60.0f, 60.0f);
    const float z = engine::ToEulerAngles(clamped).z;
    // Compares around the circle, since the same lean may come back in another form: -60 against
    // 300 differs by 360, which wraps to 0, and 359.995 against 0 counts as 0.005.
    const float diff = std::fmod(std::fabs(z - c.expected), 360.0f);
    EXPECT_NEAR(std::min(diff, 360.0f - diff), 0.0f, 0.01f) << c.z;
  }
}

TEST_F(BallBaseTest, TheCloneIsBuiltOnceMirrorsTheBallAndGoesWithItsCopies) {
  engine::GameObject* superJump = engine::GameObject::Create("SuperJumpPowerupGroup");
  engine::GameObject* fly = engine::GameObject::Create("BallFlyGroup");
  // A renderer on the role shader turns see-through; one on another shader keeps its look.
  auto role = std::make_shared<engine::Material>(ShaderNamed(BallBase::RoleShader), "role");
  auto plain = std::make_shared<engine::Material>(ShaderNamed("Test/Plain"), "plain");
  engine::Material::Register("role", role);  // copies find shared materials by name
  engine::Material::Register("plain", plain);
  m_skin.Poly()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(role);
  engine::GameObject* trim = engine::GameObject::Create("trim", m_skin.Poly()->GetTransform());
  trim->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(plain);

  // The clone is a copy of the poly with its children, and the two groups passed in are copied
  // beneath it. The originals stay where they are.
  m_skin.CloneBall(superJump, fly);
  engine::GameObject* clone = m_skin.m_CloneBall.Get();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->Name(), "CloneBall");
  EXPECT_TRUE(m_skin.mIsCloneModle);
  EXPECT_EQ(m_skin.lastShown, clone);
  ASSERT_NE(m_skin.m_CloneBallSuperJump.Get(), nullptr);
  EXPECT_EQ(m_skin.m_CloneBallSuperJump->ParentObject(), clone);
  EXPECT_EQ(m_skin.m_CloneBallFly->ParentObject(), clone);

  // The see-through settings must go to a material belonging to the clone. If they were written to
  // the registered one, the real ball would fade too, which is what the later check on role guards
  // against.
  engine::Material* cloneRole = clone->GetComponent<engine::Renderer>()->GetMaterial();
  EXPECT_FLOAT_EQ(cloneRole->GetFloat("_Alpha"), 0.3f);
  EXPECT_FLOAT_EQ(cloneRole->GetFloat("_AinmSpeed"), 1.0f);
  EXPECT_TRUE(cloneRole->IsKeywordEnabled("_ALPHAANIM_ON"));
  EXPECT_FALSE(role->IsKeywordEnabled("_ALPHAANIM_ON")) << "the ball's own material is left alone";
  // Child 0 is the copied trim, which came along with the poly; the super-jump and fly copies are
  // children of the clone as well.
  engine::Renderer* cloneTrim = clone->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Renderer>();
  ASSERT_NE(cloneTrim, nullptr);
  EXPECT_FALSE(cloneTrim->GetSharedMaterial()->IsKeywordEnabled("_ALPHAANIM_ON"));

  // Calling again is allowed and still runs ShowCloneBall(), hence the count of 2 below, but it
  // reuses the existing clone.
  m_skin.CloneBall(superJump, fly);
  EXPECT_EQ(m_skin.m_CloneBall.Get(), clone) << "a second call builds nothing new";
  EXPECT_EQ(m_skin.clonesShown, 2);

  // The mirror runs across the five-unit track width: x 1.2 becomes 5 - 1.2 = 3.8, while y and z
  // are taken over as they are. The jump state selects which of the two copied groups is active,
  // so switching to FLY below must also hide the super-jump one.
  m_skin.UpdateCloneBall(engine::Vector3(1.2f, 40.0f, -0.5f), BallJumpState::SuperJump, BallState::Jumping);
  const engine::Vector3 p = clone->GetTransform()->LocalPosition();
  EXPECT_FLOAT_EQ(p.x, 3.8f);
  EXPECT_FLOAT_EQ(p.y, 40.0f);
  EXPECT_FLOAT_EQ(p.z, -0.5f);
  EXPECT_TRUE(m_skin.m_CloneBallSuperJump->ActiveSelf());
  EXPECT_FALSE(m_skin.m_CloneBallFly->ActiveSelf());
  m_skin.UpdateCloneBall(engine::Vector3(1.2f, 40.0f, -2.0f), BallJumpState::FLY, BallState::FlyBalling);
  EXPECT_FALSE(m_skin.m_CloneBallSuperJump->ActiveSelf());
  EXPECT_TRUE(m_skin.m_CloneBallFly->ActiveSelf());

  // The copied groups are children of the clone and go with it, so their handles must read null
  // too, not just the clone's own.
  m_skin.DestoryCloneBall();
  EXPECT_FALSE(m_skin.mIsCloneModle);
  EXPECT_EQ(m_skin.m_CloneBall.Get(), nullptr);
  EXPECT_EQ(m_skin.m_CloneBallSuperJump.Get(), nullptr);
  // Materials are registered through static calls and not through the fixture, so TearDown does
  // not drop these names; they are removed here to keep them from later tests.
  engine::Material::Unregister("role");
  engine::Material::Unregister("plain");
}

TEST_F(BallBaseTest, DestroyLocalTakesTheSkinObjectAndTheClone) {
  // Null groups are accepted: the clone is still built, just without super-jump and fly copies.
  m_skin.CloneBall(nullptr, nullptr);
  ASSERT_NE(m_skin.m_CloneBall.Get(), nullptr);
  // A handle can be asked whether its object still lives, which the raw m_skinObject pointer
  // cannot once DestroyLocal() has run.
  engine::Handle<engine::GameObject> object = m_skinObject;
  m_skin.DestroyLocal();
  EXPECT_FALSE(object.IsAlive());
  EXPECT_EQ(m_skin.m_CloneBall.Get(), nullptr);
  EXPECT_FALSE(m_skin.mIsCloneModle);
}

TEST_F(BallBaseTest, AFragmentFliesAlongItsLocalZAndResets) {
  engine::GameObject* piece = engine::GameObject::Create("piece", m_ball->FragmentsGroup->GetTransform());
  piece->GetTransform()->SetLocalPosition(engine::Vector3(0.3f, 0.2f, 0.1f));
  // Constructing a fragment moves its piece to the local origin, so the offset (0.3, 0.2, 0.1) set
  // above is gone. SetPos() then counts from that origin along local z.
  BallBase::Fragment fragment(piece->AddComponent<engine::Renderer>(), MaterialName::Ball, MaterialName::BallInner);
  EXPECT_EQ(piece->GetTransform()->LocalPosition(), engine::Vector3(0.0f));
  fragment.SetPos(2.0f);
  EXPECT_FLOAT_EQ(piece->GetTransform()->LocalPosition().z, 2.0f);
  fragment.Reset();
  EXPECT_FLOAT_EQ(piece->GetTransform()->LocalPosition().z, 0.0f);
  // Reset() also restores the flight vector, so a reset fragment starts its next flight at 12.5
  // along z.
  EXPECT_FLOAT_EQ(fragment.moveVector.z, 12.5f);
}

}  // namespace
