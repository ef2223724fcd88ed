// The material-driven loading bar: it fills its renderers' "_Ammount" over the estimated time, and without
// renderers it logs the bar's name and stays inert.

#include "app/menu/loading_bar.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "shell_fixture.h"
#include "support/log_capture.h"

namespace {

class LoadingBarTest : public shell_test::ShellTest {};

TEST_F(LoadingBarTest, WithoutRenderersTheBarLogsItsNameAndStaysInert) {
  testing_support::LogCapture log;
  engine::GameObject* object = engine::GameObject::Create("Splash Bar");
  engine::GameObject::Create("label", object->GetTransform());
  LoadingBar* bar = object->AddComponent<LoadingBar>();
  Frame();
  EXPECT_FALSE(bar->valid);
  EXPECT_EQ(log.Texts(),
            std::vector<std::string>{"LDBR: ERROR: LoadingBar was unable to find any renderers on Splash Bar or it's children"});
  Seconds(3.0f);
  EXPECT_FALSE(bar->loaded);
}

TEST_F(LoadingBarTest, TheRenderersFillOverTheEstimatedTime) {
  engine::GameObject* object = engine::GameObject::Create("Bar");
  auto* renderer = engine::GameObject::Create("fill", object->GetTransform())->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(nullptr, "bar"));
  LoadingBar* bar = object->AddComponent<LoadingBar>();
  bar->EstimatedLoadingTime = 2.0f;
  Frame();
  ASSERT_TRUE(bar->valid);
  const float early = renderer->GetMaterial()->GetFloat("_Ammount");
  EXPECT_LT(early, 0.05f);
  Seconds(1.0f);
  EXPECT_NEAR(renderer->GetMaterial()->GetFloat("_Ammount"), 0.5f, 0.05f);
  EXPECT_FALSE(bar->loaded);
  int frames = 0;
  while (!bar->loaded && frames < 120) {  // stop at the frame that fills it: the next one loads the boot scene
    Frame();
    ++frames;
  }
  EXPECT_TRUE(bar->loaded);
  EXPECT_NEAR(frames, 60, 3);
  EXPECT_EQ(renderer->GetMaterial()->GetFloat("_Ammount"), 1.0f);
  engine::Object::DestroyImmediate(object);  // the next frame would load the boot scene
}

}  // namespace
