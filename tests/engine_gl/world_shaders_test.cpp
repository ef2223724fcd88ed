// The world look's shaders compile on the window backend: each one draws a box and stays supported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine_gl/hidden_window.h"

namespace {

// Turns the shader files of one package folder into names, finds each by name and puts it on a box
// of its own before a single camera. One backend step then runs a frame over them all, and only
// afterwards is each shader asked whether it is supported. No pixels are read back, so a tiny
// window is enough.
constexpr int kWidth = 36;
constexpr int kHeight = 64;

TEST(WorldShadersTest, EveryWorldShaderCompilesAndDraws) {
  engine::Scene* scene = nullptr;
  engine::sdl::SdlBackend* backend = nullptr;
  engine_gl_test::OpenHiddenWindow("WorldShaders", kWidth, kHeight, scene, backend);
  ASSERT_TRUE(backend->Ok()) << "no OpenGL 3.3 context under this display";
  auto* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();

  std::vector<std::string> names;
  // Subfolders are not searched. A file Sky.shader gives a name ending in /Sky.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TR_PACKAGE_DIR) / "Shaders/Brindlefox")) {
    if (entry.path().extension() == ".shader") names.push_back("Brindlefox/" + entry.path().stem().string());
  }
  // With no names the loops below would check nothing and the test would pass.
  ASSERT_FALSE(names.empty());
  std::vector<std::shared_ptr<engine::Shader>> shaders;
  for (const std::string& name : names) {
    auto shader = engine::Shader::Find(name);
    ASSERT_NE(shader, nullptr) << name;
    // Kept in the order of names, so that one index serves both lists at the end.
    shaders.push_back(shader);
    auto* box = engine::GameObject::Create(name);
    box->GetTransform()->SetPosition({0, 0, 5});
    auto* renderer = box->AddComponent<engine::MeshRenderer>();
    renderer->SetPrimitive(engine::PrimitiveType::Box, {1, 1, 1});
    renderer->SetSharedMaterial(std::make_shared<engine::Material>(shader, name));
  }
  backend->Step();
  // EXPECT rather than ASSERT, so one run names every shader that failed.
  for (size_t i = 0; i < names.size(); ++i) EXPECT_TRUE(shaders[i]->IsSupported()) << names[i] << " did not compile";
  engine_gl_test::CloseHiddenWindow(scene, backend);
}

}  // namespace
