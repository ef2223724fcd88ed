/*
 * Runs camera effect components for a few frames and checks the numbers they leave on their
 * materials, not pixels. The fixture owns one camera object; a test adds an effect to it, advances
 * the clock with Frame, calls Render, then reads timers and material properties back. That order
 * matters, because the timers are expected to move with the frame's delta at render time. The last
 * test covers a component that follows a widget's draw batch instead of filtering the picture.
 */
#include "render/effects/camera_effects.h"

#include <gtest/gtest.h>

#include "engine/random/random.h"
#include "engine/time/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_fixture.h"
#include "render/effects/render_queue_modifier.h"
#include "util/math/randomizer.h"

namespace {

class CameraEffectsTest : public engine_test::UITest {
 protected:
  // The package folder is state shared through a singleton, so the old path is saved before it is
  // replaced and TearDown puts it back for later tests.
  void SetUp() override {
    UITest::SetUp();
    m_previous = engine::Resources::Instance().Folder(engine::ResourceRoot::Package);
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
    m_camera = engine::GameObject::Create("Run Camera");
    m_camera->AddComponent<engine::Camera>();
  }
  void TearDown() override {
    engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, m_previous);
    UITest::TearDown();
  }
  // Sets the shader name right after adding the component, so it is in place before the test's
  // first Frame.
  template <class Effect>
  Effect* Add(const char* shader) {
    auto* effect = m_camera->AddComponent<Effect>();
    effect->shaderName = shader;
    return effect;
  }
  // Null source and target are enough here, since the tests look only at timers and material
  // properties.
  static void Render(engine::ImageEffect& effect) { effect.OnRenderImage(nullptr, nullptr); }

  engine::GameObject* m_camera = nullptr;

 private:
  std::filesystem::path m_previous;
};

TEST_F(CameraEffectsTest, AtStrengthZeroAnEffectPassesThePictureAndKeepsItsTimers) {
  auto* lines = Add<ScanLines>("Brindlefox/ScanLines");
  auto* offset = Add<ColorOffset>("Brindlefox/ColorOffset");
  Frame();
  lines->LineBlend = 0.0f;
  offset->Intensity = 0.0f;
  offset->AddJitter();
  for (int i = 0; i < 5; ++i) {
    Frame(0.1f);
    Render(*lines);
    Render(*offset);
  }
  EXPECT_EQ(lines->timer, 0.0f);
  // AddJitter fills the timer to cooldown_time, and five renders at zero intensity must not use
  // any of it up.
  EXPECT_EQ(offset->timer, offset->cooldown_time);
  EXPECT_FALSE(lines->GetEffectMaterial()->Properties().FindFloat("_VerticalOffset").has_value());

  lines->LineBlend = 0.2f;
  Frame(0.5f);
  Render(*lines);
  // The expected value uses the clock's own delta, not the 0.5 passed to Frame, so it holds
  // whatever delta the engine reports.
  EXPECT_NEAR(lines->timer, engine::Time::DeltaTime() * lines->VerticalSpeed, 1e-6f);
  EXPECT_GT(lines->timer, 0.0f);
  EXPECT_NEAR(lines->GetEffectMaterial()->GetFloat("_VerticalOffset"), lines->timer, 1e-6f);
  EXPECT_FLOAT_EQ(lines->GetEffectMaterial()->GetFloat("_LineVertFreq"), 1000.0f);
}

TEST_F(CameraEffectsTest, TheColourOffsetJitterFadesFromFullSizeAndDrawsFromTheEnginesGenerator) {
  auto* offset = Add<ColorOffset>("Brindlefox/ColorOffset");
  Frame();
  Render(*offset);
  EXPECT_FLOAT_EQ(offset->GetEffectMaterial()->GetFloat("_VertOffset"), offset->VertOffset);

  Randomizer::SeedRandom(5);
  // Takes the first number that follows seed 5. After reseeding, AddJitter runs before the next
  // draw, so had it drawn from Randomizer, that draw would give a later number and the comparison
  // would fail.
  const float seededNext = [] {
    Randomizer::SeedRandom(5);
    return Randomizer::GetRandom();
  }();
  Randomizer::SeedRandom(5);
  offset->AddJitter();
  EXPECT_EQ(Randomizer::GetRandom(), seededNext) << "the run's seeded source is left alone";
  const engine::Vector2 first = offset->color_jitter_dir;
  EXPECT_LE(first.x * first.x + first.y * first.y, 1.0f);

  Frame(0.25f);
  Render(*offset);
  // The timer counts down, so t is the elapsed share of the cooldown. The cubic holds the jitter
  // near full size early on: t = 0.5 still leaves k = 0.875, and t = 1 leaves 0.
  const float t = 1.0f - offset->timer / offset->cooldown_time;
  const float k = 1.0f - t * t * t;
  // The direction's x drives the vertical offset and its y the horizontal one, each added to the
  // resting offset.
  EXPECT_NEAR(offset->GetEffectMaterial()->GetFloat("_VertOffset"),
              offset->color_jitter_amount * first.x * k + offset->VertOffset, 1e-6f);
  EXPECT_NEAR(offset->GetEffectMaterial()->GetFloat("_HoriOffset"),
              offset->color_jitter_amount * first.y * k + offset->HorizOffset, 1e-6f);
  // A second jitter restarts at full size in a new direction.
  offset->AddJitter();
  EXPECT_EQ(offset->timer, offset->cooldown_time);
  EXPECT_NE(offset->color_jitter_dir, first);
}

TEST_F(CameraEffectsTest, MonitorsAndTheOverlayWriteTheirProperties) {
  auto* monitor = Add<ColorMonitor>("Brindlefox/ColorMonitor");
  auto* overlay = m_camera->AddComponent<ImageOverlay>();
  Frame();
  monitor->m_color = engine::Color(0.2f, 0.4f, 1.0f, 1.0f);
  Render(*monitor);
  EXPECT_EQ(monitor->GetEffectMaterial()->GetColor("_MainColor"), monitor->m_color);
  EXPECT_FLOAT_EQ(monitor->GetEffectMaterial()->GetFloat("_EffectIntensity"), 1.0f);

  ASSERT_NE(overlay->material, nullptr);
  EXPECT_EQ(overlay->material->ShaderName(), "Brindlefox/ImageOverlay");
  Render(*overlay);  // intensity 0: a plain copy
  EXPECT_FALSE(overlay->material->Properties().FindFloat("_MaskBlend").has_value());
  overlay->intensity = 0.4f;
  overlay->size = 3.0f;
  // Dropping the material also proves that the values read below were written by this one render.
  overlay->material.reset();  // made again when missing
  Render(*overlay);
  ASSERT_NE(overlay->material, nullptr);
  EXPECT_FLOAT_EQ(overlay->material->GetFloat("_MaskBlend"), 0.4f);
  EXPECT_FLOAT_EQ(overlay->material->GetFloat("_MaskSize"), 3.0f);
}

TEST_F(CameraEffectsTest, RenderQueueModifierKeepsItsRenderersAroundTheWidgetsBatch) {
  engine::UIPanel* panel = MakePanel("Panel", 1);
  auto* button = MakeButton("button", panel->GetTransform(), {0, 0});
  auto* sprite = button->GetComponent<engine::UISprite>();
  struct Case {
    RenderQueueModifier::RenderType type;
    int offset;
  };
  // A batch drawn at queue 3000 would put the front model at 3001 and the back one at 2999.
  for (const Case& c : {Case{RenderQueueModifier::RenderType::Front, 1}, Case{RenderQueueModifier::RenderType::Back, -1}}) {
    auto* object = engine::GameObject::Create("model");
    auto* child = engine::GameObject::Create("part", object->GetTransform());
    auto shared = engine::Material::Create("Unlit/Color", "shared");
    auto* renderer = child->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    auto* modifier = object->AddComponent<RenderQueueModifier>();
    modifier->type = c.type;
    Frame();
    EXPECT_EQ(modifier->lastQueue, 0) << "no widget yet";
    modifier->target = sprite;
    Frame();
    Frame();
    ASSERT_NE(sprite->DrawBatch(), nullptr);
    EXPECT_EQ(modifier->lastQueue, sprite->DrawBatch()->RenderQueue() + c.offset);
    // The renderer sits on a child, so the modifier has to reach down its hierarchy, and the queue
    // must land on the renderer's own material instance.
    EXPECT_EQ(renderer->GetMaterial()->RenderQueue(), sprite->DrawBatch()->RenderQueue() + c.offset);
    EXPECT_EQ(shared->RenderQueue(), shared->GetShader()->RenderQueue()) << "the shared material keeps its queue";
    engine::Object::DestroyImmediate(object);
  }
}

}  // namespace
