// The feedback of pickups and deaths: bursts, the rising "+N" text and the counters banner.

#include <gtest/gtest.h>

#include <string>

#include "ball/collection_text_animator.h"
#include "ball/firework.h"
#include "ball/in_game_achieve.h"
#include "ball/particle_manager.h"
#include "course_fixture.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "util/math/error_strings.h"
#include "util/scene/transform_utils.h"

namespace course_test {
namespace {

// The particles emit for 0.5 s and live 0.5 s, so they are over after 1 s; the spark explodes for
// 0.4 s and fades for 0.4 s. The burst as a whole ends with the slower of the two.
constexpr const char* kBurst = R"({"root": {"name": "Particles_PickupBig", "children": [
  {"name": "particles", "components": [{"type": "ParticleSystem", "properties": {"playOnAwake": false, "loop": false,
     "duration": 0.5, "startLifetime": 0.5, "bursts": [[0, 10]]}}]},
  {"name": "spark", "components": [{"type": "MeshRenderer", "properties": {"mesh": "Quad"}}, {"type": "Firework",
     "properties": {"explodeTime": 0.4, "fadeTime": 0.4}}]}]}})";

// The template's alpha of 0.5 differs from the 1.0 expected at the start of a rise, so the test
// can tell that the animator sets it. The character size of 0.25 is the one the text must have
// again when it returns to the pool.
constexpr const char* kText = R"({"root": {"name": "PickupText", "components": [{"type": "TextMesh",
  "properties": {"text": "+1", "color": [1, 0.85, 0.2, 0.5], "characterSize": 0.25}}],
  "children": [{"name": "plate", "components": [{"type": "MeshRenderer", "properties": {"mesh": "Quad"}}]}]}})";

// Gives each test a ball at a known place and a pool with two copies each of the burst and the
// text. No other prefab is pooled, which is what makes the crown burst undefined in the first
// test.
class FeedbackTest : public CourseTest {
 protected:
  void SetUp() override {
    CourseTest::SetUp();
    AddPooled(PrefabName::Particles_PickupBig, PrefabType::Particles, 2, "Particles/Particles_PickupBig", kBurst);
    AddPooled(PrefabName::PickupText, PrefabType::Pickup, 2, "Pickup/PickupText", kText);
    UsePools();
    m_ball = engine::GameObject::Create("Ball");
    m_ball->GetTransform()->SetPosition({1.5f, 40.0f, -0.5f});
  }
  engine::GameObject* m_ball = nullptr;
};

TEST_F(FeedbackTest, DetonatingBeforeInitialisationOrAnUndefinedBurstSaysSoAndPlaysNothing) {
  testing_support::LogCapture log;
  ParticleManager::Detonate(PrefabName::Particles_PickupBig);
  // Without Initialize there is no ball to play the burst at, so the call is answered with one log
  // entry.
  EXPECT_EQ(log.Count(ErrorStrings::FunctionNotInitialized("Detonate", "ParticleManager")), 1u);
  ParticleManager::Initialize(m_ball->GetTransform());
  ParticleManager::Detonate(PrefabName::Particles_PickupCrown);
  EXPECT_TRUE(log.Contains("Error DTN_UFE - attempt to detonate undefined explosion type: Particles_PickupCrown at Ball"));
  // The cast picks the form of Detonate that takes a target object. A null target returns before
  // the check for an undefined burst, so the count of that error stays at one.
  ParticleManager::Detonate(PrefabName::Particles_PickupCrown, static_cast<engine::GameObject*>(nullptr));
  EXPECT_EQ(log.Count("DTN_UFE"), 1u) << "a missing target object does nothing";
  // The parent for bursts is made only when one really plays, so none of the three failed calls
  // may leave it in the scene.
  EXPECT_EQ(engine::GameObject::Find(ParticleManager::explosionsParentName), nullptr);
}

TEST_F(FeedbackTest, ABurstPlaysAtTheBallAndGoesBackToItsPoolHiddenOnceItHasPlayedOut) {
  ParticleManager::Initialize(m_ball->GetTransform());
  ParticleManager::Detonate(PrefabName::Particles_PickupBig);
  engine::Transform* parent = TransformUtils::Find(ParticleManager::explosionsParentName);
  ASSERT_NE(parent, nullptr);
  ASSERT_EQ(parent->ChildCount(), 1);
  engine::Transform* burst = parent->GetChild(0);
  EXPECT_EQ(burst->Position(), m_ball->GetTransform()->Position());
  auto* spark = burst->GetGameObject()->GetComponentInChildren<Firework>(true);
  auto* particles = burst->GetGameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  ASSERT_TRUE(spark && particles);
  EXPECT_TRUE(spark->emitting);
  EXPECT_TRUE(particles->IsPlaying());
  // Frames run at 60 per second. After 10 the burst is still playing; after 70, about 1.17 s, both
  // its parts have ended and the recycler has moved it back under the pool's parent.
  Frames(10);
  EXPECT_EQ(burst->Parent(), parent) << "still playing where it was set off";
  Frames(60);  // the sprite's 0.8 s and the particles' second are over
  EXPECT_EQ(burst->Parent(), BufferManager::BufferedGeoParent()) << "parked with the pool's idle copies";
  EXPECT_FALSE(burst->GetGameObject()->GetComponent<ParticleRecycler>()->initialized);
}

TEST_F(FeedbackTest, ABurstThatNeverEndsIsTakenBackAfterTheLongestTime) {
  ParticleManager::Initialize(m_ball->GetTransform());
  ParticleManager::Detonate(PrefabName::Particles_PickupBig);
  engine::Transform* burst = TransformUtils::Find(ParticleManager::explosionsParentName)->GetChild(0);
  auto* particles = burst->GetGameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
  // Looping particles never finish, so only the time limit can take the burst back. It is still
  // out after 120 frames, or 2 s, and back after 190, about 3.17 s, so the limit must lie between
  // them.
  particles->loop = true;
  Frames(60 * 2);
  EXPECT_NE(burst->Parent(), BufferManager::BufferedGeoParent());
  Frames(70);
  EXPECT_EQ(burst->Parent(), BufferManager::BufferedGeoParent()) << "at the latest defaultDestructionTime after its detonation";
}

TEST_F(FeedbackTest, TheRisingTextEasesUpFadesWithItsPlateKeepsItsSizeAndGoesBackToItsPool) {
  struct Case {
    float extraScale;
    float size;  // the character size while it rises
  };
  // The extra scale moves the size from 0.25 at 0 toward 3.0 at 1. Halfway that is 0.25 + 0.5 *
  // 2.75 = 1.625.
  for (const Case& c : {Case{0.0f, 0.25f}, Case{1.0f, 3.0f}, Case{0.5f, 1.625f}}) {
    engine::Transform* text = BufferManager::GetGeo(PrefabID(PrefabType::Pickup, PrefabName::PickupText));
    ASSERT_NE(text, nullptr);
    // The resting place is read before Initialize moves the text to the ball, so the return to the
    // pool can be compared with it.
    const engine::Vector3 parked = text->Position();
    auto* animator = text->GetGameObject()->AddComponent<CollectionTextAnimator>();
    animator->Initialize(m_ball->GetTransform(), PrefabID(PrefabType::Pickup, PrefabName::PickupText), 1, c.extraScale);
    auto* mesh = text->GetGameObject()->GetComponent<engine::TextMesh>();
    engine::Renderer* plate = text->GetChild(0)->GetGameObject()->GetComponent<engine::Renderer>();
    ASSERT_NE(plate, nullptr);
    // The plate under the text starts in its own colour every time, the text's fade not kept.
    static const engine::Color plateColour = plate->AnimatedColor();
    // The reference colour is static, so it is taken once, in the first case. The later cases then
    // fail if a faded plate was handed back to the pool.
    EXPECT_FLOAT_EQ(plate->AnimatedColor().a, plateColour.a);
    EXPECT_GT(plateColour.a, 0.5f);
    EXPECT_EQ(mesh->Text(), "+1");
    EXPECT_FLOAT_EQ(mesh->CharacterSize(), c.size);
    EXPECT_FLOAT_EQ(mesh->GetColor().a, 1.0f);
    EXPECT_EQ(text->Parent(), TransformUtils::Find(CollectionTextAnimator::collectionTextParentName));
    EXPECT_EQ(text->Position(), m_ball->GetTransform()->Position());

    Frames(30);  // half a second: eased out, so past the middle of its way up
    // Up is negative z, so the ball's z minus the text's is the height risen.
    const float risen = m_ball->GetTransform()->Position().z - text->Position().z;
    EXPECT_GT(risen, 1.25f);
    EXPECT_LT(risen, 2.5f);
    EXPECT_FLOAT_EQ(text->Position().x, 1.5f);
    EXPECT_GT(mesh->GetColor().a, 0.0f);
    EXPECT_LT(mesh->GetColor().a, 0.5f);
    EXPECT_NEAR(plate->AnimatedColor().a, plateColour.a * mesh->GetColor().a, 1e-4f) << "the plate fades with the text";
    // With these frames the text has run for 70, about 1.17 s, and has switched itself off and
    // gone back to its pool.
    Frames(40);
    EXPECT_EQ(animator->state, CollectionTextAnimator::State::DeActivated);
    EXPECT_FLOAT_EQ(mesh->CharacterSize(), 0.25f) << "its template size again";
    EXPECT_EQ(text->Position(), parked) << "back where the pool keeps it";
    EXPECT_FLOAT_EQ(plate->AnimatedColor().a, plateColour.a) << "its plate in its own colour again";
    // The animator was added by this test and is removed at once, so a copy taken again in the
    // next case does not carry two of them.
    engine::Object::DestroyImmediate(animator);
  }
}

// Builds a banner of four icons and four numbers by hand. A gain is shown by activating the group,
// so the tests need no other call to start the display.
class InGameAchieveTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    m_group = engine::GameObject::Create("InGameAchieve");
    // The group is switched off before the banner is added, so the first activation in a test is a
    // real change from hidden to shown.
    m_group->SetActive(false);
    m_banner = m_group->AddComponent<InGameAchieve>();
    for (int i = 0; i < 4; ++i) {
      auto* icon = engine::GameObject::Create("icon", m_group->GetTransform())->AddComponent<engine::MeshRenderer>();
      // Each icon gets a material of its own, so fading one cannot change the alpha read from
      // another.
      icon->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "InGameHud"));
      auto* num = engine::GameObject::Create("num", m_group->GetTransform())->AddComponent<engine::TextMesh>();
      m_banner->m_Icon.emplace_back(icon);
      m_banner->m_Num.emplace_back(num);
    }
  }
  float IconAlpha(int i) { return m_banner->m_Icon[static_cast<size_t>(i)]->GetMaterial()->GetColor("_Color").a; }
  float NumAlpha(int i) { return m_banner->m_Num[static_cast<size_t>(i)]->GetColor().a; }
  engine::GameObject* m_group = nullptr;
  InGameAchieve* m_banner = nullptr;
};

TEST_F(InGameAchieveTest, ItStaysOpaqueFadesForASecondAndASecondGainDoesNotProlongIt) {
  m_group->SetActive(true);  // a crown
  Frames(60);
  // The group is already active, so this changes nothing and the display time runs on from the
  // first gain.
  m_group->SetActive(true);  // a second crown a second later
  Frames(88);                // 2.47 s
  EXPECT_FLOAT_EQ(IconAlpha(0), 1.0f);
  EXPECT_FLOAT_EQ(NumAlpha(2), 1.0f);
  Frames(30);  // 2.97 s
  // A steady fade from 2.5 s to 3.5 s would still be near 0.53 at this point. The bound of 0.2
  // holds only if the alpha drops faster at the beginning.
  EXPECT_LT(IconAlpha(1), 0.2f);
  EXPECT_GT(IconAlpha(1), 0.0f);
  EXPECT_FLOAT_EQ(NumAlpha(1), IconAlpha(1));
  EXPECT_FLOAT_EQ(NumAlpha(3), 1.0f) << "only the first three entries are driven";
  // The total is now 209 frames, or 3.48 s, and the group is still active. Two more frames make
  // 3.52 s, just past the end.
  Frames(31);  // 3.48 s
  EXPECT_TRUE(m_group->ActiveSelf());
  Frames(2);
  EXPECT_FALSE(m_group->ActiveSelf()) << "hidden at 3.5 s from the first gain";

  // This time the group was hidden, so activating it starts the display over: time goes back to 0
  // and the faded icons are opaque at once, before a frame has run.
  m_group->SetActive(true);  // the next gain starts opaque again
  EXPECT_FLOAT_EQ(IconAlpha(0), 1.0f);
  EXPECT_FLOAT_EQ(m_banner->time, 0.0f);
}

}  // namespace
}  // namespace course_test
