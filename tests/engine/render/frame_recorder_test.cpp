// The recorder between a frame's drawing and the device: a frame showing the picture already on screen
// is not sent again, every change that shows is, and what it cannot vouch for goes straight through.

#include "engine/render/frame_recorder.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {

using namespace engine;

// A device that writes down what reaches it, with the model matrices as they were when drawn.
class LoggingDevice : public RenderDevice {
 public:
  std::vector<std::string> calls;
  std::vector<Matrix4> models;
  int width = 540, height = 960;
  int Width() const override { return width; }
  int Height() const override { return height; }
  void BeginFrame() override { calls.push_back("frame"); }
  void BeginCamera(const CameraFrame& frame) override { calls.push_back(frame.target ? "camera to texture" : "camera"); }
  void Draw(const DrawBatch& batch) override {
    calls.push_back("draw " + (batch.mesh ? batch.mesh->Name() : std::string("-")));
    for (int i = 0; i < batch.count; ++i) models.push_back(batch.models[i]);
  }
  void EndCamera() override { calls.push_back("end camera"); }
  void BeginDepthPass(const CameraFrame&) override { calls.push_back("depth pass"); }
  void EndDepthPass() override { calls.push_back("end depth pass"); }
  void Blit(Texture*, RenderTexture*, const Material*) override { calls.push_back("blit"); }
  bool ReadScreen(Texture&) override {
    calls.push_back("read");
    return true;
  }
  void DrawOverlayText(const std::vector<std::string>& lines) override { calls.push_back("overlay " + lines.front()); }
  int Draws() const {
    int n = 0;
    for (const auto& c : calls) n += c.rfind("draw ", 0) == 0;
    return n;
  }
};

constexpr const char* kPlainShader = "@property texture _MainTex white\n@vertex\nvoid main() {}\n@fragment\nvoid main() {}\n";

class FrameRecorderTest : public testing::Test {
 protected:
  void SetUp() override {
    shader = Shader::Parse(kPlainShader, "Test/Plain");
    ASSERT_NE(shader, nullptr);
    material = std::make_shared<Material>(shader, "Plain");
    texture = std::make_shared<Texture>(2, 2, "Pixels");
    material->SetTexture("_MainTex", texture);
    mesh = std::make_shared<Mesh>("Quad");
    mesh->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    fog = RenderSettings::Fog();
  }
  void TearDown() override { RenderSettings::SetFog(fog); }

  // One frame: a camera drawing the quad with its material at `model`, then the overlay line if any.
  bool Frame(const Matrix4& model = Matrix4(1.0f), const std::string& overlay = "") {
    recorder.BeginFrame();
    CameraFrame frame;
    frame.position = cameraPosition;
    recorder.BeginCamera(frame);
    Matrix4 drawn = model;  // gone once the frame's drawing returns, as the pipeline's are
    recorder.Draw(DrawBatch{mesh.get(), material.get(), nullptr, &drawn, 1});
    drawn = Matrix4(0.0f);
    recorder.EndCamera();
    if (!overlay.empty()) recorder.DrawOverlayText({overlay});
    return recorder.EndFrame();
  }

  LoggingDevice device;
  FrameRecorder recorder{device};
  std::shared_ptr<Shader> shader;
  std::shared_ptr<Material> material;
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Mesh> mesh;
  Vector3 cameraPosition{0, 0, -10};
  bool fog = false;
};

TEST_F(FrameRecorderTest, TheSamePictureIsSentOnceAndReplayedInOrderWithItsMatrices) {
  const Matrix4 model = glm::translate(Matrix4(1.0f), Vector3(1, 2, 3));
  EXPECT_TRUE(Frame(model, "fps 60"));
  EXPECT_EQ(device.calls, (std::vector<std::string>{"frame", "camera", "draw Quad", "end camera", "overlay fps 60"}));
  ASSERT_EQ(device.models.size(), 1u);
  EXPECT_EQ(device.models[0], model) << "the matrix as it was when drawn, not what its storage holds later";
  device.calls.clear();
  EXPECT_FALSE(Frame(model, "fps 60"));
  EXPECT_FALSE(Frame(model, "fps 60"));
  EXPECT_EQ(device.Draws(), 0) << "a still picture is not drawn again";
  recorder.Invalidate();
  EXPECT_TRUE(Frame(model, "fps 60")) << "an exposed or resized window is drawn whole";
}

TEST_F(FrameRecorderTest, EveryChangeThatShowsIsDrawn) {
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"the camera moves", [this] { cameraPosition.y += 0.01f; }},
      {"the mesh data changes", [this] { mesh->positions[2].x = 2.0f, mesh->MarkChanged(); }},
      {"a material value changes", [this] { material->SetColor("_Color", Color(1, 0, 0, 1)); }},
      {"a keyword is enabled", [this] { material->EnableKeyword("GLOW"); }},
      {"the texture's pixels change", [this] { texture->Apply(); }},
      {"another texture", [this] { material->SetTexture("_MainTex", std::make_shared<Texture>(2, 2, "Other")); }},
      {"the fog comes on", [this] { RenderSettings::SetFog(!RenderSettings::Fog()); }},
      {"the device size changes", [this] { device.width = 720; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame();
    ASSERT_FALSE(Frame()) << "still before the change";
    c.change();
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame()) << "and still again after it";
  }
  // Not only what the frame holds but what it draws: a moved model and new overlay text.
  EXPECT_TRUE(Frame(glm::translate(Matrix4(1.0f), Vector3(0, 0.001f, 0))));
  EXPECT_TRUE(Frame(Matrix4(1.0f), "fps 59"));
  EXPECT_TRUE(Frame(Matrix4(1.0f), "fps 58"));
}

TEST_F(FrameRecorderTest, MeshDataRebuiltTheSameEachFrameKeepsThePictureStill) {
  // The widget toolkit refills its batch meshes every frame and marks them changed.
  Frame();
  for (int i = 0; i < 3; ++i) {
    mesh->positions.assign(mesh->positions.begin(), mesh->positions.end());
    mesh->MarkChanged();
    material->SetTexture("_MainTex", texture);
    EXPECT_FALSE(Frame()) << i;
  }
}

TEST_F(FrameRecorderTest, WhatTheFingerprintCannotFollowIsAlwaysDrawnStraightThrough) {
  // A shader that reads the time moves on its own.
  material->SetShader(Shader::Parse("@vertex\nvoid main() { float t = tr_Time.x; }\n@fragment\nvoid main() {}\n", "Test/Timed"));
  EXPECT_TRUE(Frame());
  EXPECT_TRUE(Frame());
  material->SetShader(shader);
  Frame();
  ASSERT_FALSE(Frame());

  // A capture reads this frame's own picture.
  std::shared_ptr<Texture> captured;
  ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<Texture> t) { captured = std::move(t); });
  EXPECT_TRUE(Frame());
  ScreenCapture::ServePending(nullptr);

  // A camera drawing into a texture, a depth pass and a full-screen pass reach the device at once, after
  // what was recorded before them.
  device.calls.clear();
  RenderTexture target(4, 4, false);
  recorder.BeginFrame();
  CameraFrame frame;
  recorder.BeginCamera(frame);
  Matrix4 model(1.0f);
  recorder.Draw(DrawBatch{mesh.get(), material.get(), nullptr, &model, 1});
  recorder.EndCamera();
  EXPECT_EQ(device.calls, (std::vector<std::string>{"frame"})) << "held until the frame ends";
  frame.target = &target;
  recorder.BeginCamera(frame);
  recorder.Draw(DrawBatch{mesh.get(), material.get(), nullptr, &model, 1});
  recorder.EndCamera();
  recorder.BeginDepthPass(frame);
  recorder.EndDepthPass();
  recorder.Blit(nullptr, nullptr, nullptr);
  EXPECT_EQ(device.calls, (std::vector<std::string>{"frame", "camera", "draw Quad", "end camera", "camera to texture",
                                                    "draw Quad", "end camera", "depth pass", "end depth pass", "blit"}));
  EXPECT_TRUE(recorder.EndFrame());
  EXPECT_TRUE(Frame()) << "the frame after one drawn straight through is drawn whole";
  EXPECT_FALSE(Frame());
}

}  // namespace
