// The recorder between a frame's drawing and the device: a frame showing the picture already on screen
// is not sent again, every change that shows is, and what it cannot vouch for goes straight through.

#include "engine/render/frame_recorder.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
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
  void BeginCamera(const CameraFrame& frame) override {
    calls.push_back(frame.target ? "camera to texture" : "camera");
    depthClears.push_back(frame.clearDepth);
  }
  std::vector<bool> depthClears;  // each camera's, in order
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

// A camera's depth clear that no draw tests depth against before the next depth clear (the interface's
// pass over the 3D world, with no 3D model in it) changes no pixel and is not sent; one a draw reads is.
TEST_F(FrameRecorderTest, ADepthClearThatNoDrawReadsIsLeftOut) {
  auto flat = std::make_shared<Material>(Shader::Parse(std::string("@ztest off\n") + kPlainShader, "Test/Flat"), "Flat");
  struct Case {
    const char* name;
    bool worldTests, interfaceTests;  // whether the world's draw and the interface's test depth
    std::vector<bool> sent;           // the depth clears sent, camera by camera
  };
  const Case cases[] = {
      {"the interface draws flat over the world", true, false, {true, false}},
      {"a model in the interface tests depth", true, true, {true, true}},
      {"nothing tests depth", false, false, {false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoggingDevice logged;
    FrameRecorder frames{logged};
    frames.BeginFrame();
    CameraFrame world;
    frames.BeginCamera(world);
    const Matrix4 model(1.0f);
    frames.Draw(DrawBatch{mesh.get(), c.worldTests ? material.get() : flat.get(), nullptr, &model, 1});
    frames.EndCamera();
    CameraFrame ui;
    ui.clearColorBuffer = false;
    ui.orthographic = true;
    frames.BeginCamera(ui);
    frames.Draw(DrawBatch{mesh.get(), c.interfaceTests ? material.get() : flat.get(), nullptr, &model, 1});
    frames.EndCamera();
    EXPECT_TRUE(frames.EndFrame());
    EXPECT_EQ(logged.depthClears, c.sent);
  }
}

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

// ---- Drawing in part ----

using Box = FrameRecorder::Box;
using Piece = FrameRecorder::Piece;

// Whether every pixel of `box` lies in one of `boxes`.
bool Covered(const std::vector<Box>& boxes, const Box& box) {
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      bool in = false;
      for (const Box& b : boxes) in = in || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
      if (!in) return false;
    }
  }
  return true;
}
int64_t Area(const std::vector<Box>& boxes) {
  int64_t a = 0;
  for (const Box& b : boxes) a += b.Area();
  return a;
}

TEST(FrameRecorderDamage, ThePixelsOfWhatChangedAndNoMore) {
  const Piece clear{1, {0, 0, 400, 400}};
  const Piece a{2, {10, 10, 30, 30}}, b{3, {20, 20, 40, 40}}, c{4, {300, 300, 320, 320}}, d{5, {100, 300, 120, 320}};
  const Piece aMoved{2, {12, 10, 32, 30}}, aRecoloured{9, {10, 10, 30, 30}};
  const Piece timed{6, {200, 10, 220, 30}, true};
  struct Case {
    const char* name;
    std::vector<Piece> shown, next;
    std::vector<Box> mustCover;
    int64_t mostArea;
  };
  const std::vector<Case> cases = {
      {"nothing changed", {clear, a, b, c}, {clear, a, b, c}, {}, 0},
      {"a piece recoloured in place", {clear, a, b, c}, {clear, aRecoloured, b, c}, {a.box}, 400},
      {"a piece moved: where it was and where it is", {clear, a, b, c}, {clear, aMoved, b, c}, {a.box, aMoved.box}, 440},
      {"a piece added between others", {clear, a, c}, {clear, a, b, c}, {b.box}, 400},
      {"a piece gone", {clear, a, b, c}, {clear, a, c}, {b.box}, 400},
      {"two overlapping pieces drawn the other way round", {clear, a, b, c}, {clear, b, a, c}, {{20, 20, 30, 30}}, 900},
      {"a piece that reads the time always changes", {clear, a, timed}, {clear, a, timed}, {timed.box}, 400},
      {"changes at both ends", {clear, a, b, c, d}, {clear, aRecoloured, b, d}, {a.box, c.box}, 1600},
      {"every piece new", {clear, a}, {Piece{7, clear.box}, Piece{8, a.box}}, {clear.box}, 400 * 400},
      {"from nothing", {}, {clear, a}, {clear.box}, 400 * 400},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::vector<Box> damage = FrameRecorder::Damage(k.shown, k.next);
    for (const Box& must : k.mustCover) EXPECT_TRUE(Covered(damage, must));
    EXPECT_LE(Area(damage), k.mostArea);
  }
}

TEST(FrameRecorderDamage, FarApartChangesStaySeparateAndManyAreMergedToFew) {
  const Piece clear{1, {0, 0, 1000, 1000}};
  // Two small changes in opposite corners: two rectangles, not the screen between them.
  std::vector<Piece> shown{clear, Piece{2, {0, 0, 10, 10}}, Piece{3, {990, 990, 1000, 1000}}};
  std::vector<Piece> next{clear, Piece{4, {0, 0, 10, 10}}, Piece{5, {990, 990, 1000, 1000}}};
  std::vector<Box> damage = FrameRecorder::Damage(shown, next);
  EXPECT_EQ(damage.size(), 2u);
  EXPECT_EQ(Area(damage), 200);
  // Twenty changes spread over a diagonal: at most six rectangles, every change inside one.
  shown.assign(1, clear);
  next.assign(1, clear);
  for (int i = 0; i < 20; ++i) {
    const Box box{i * 50, i * 50, i * 50 + 8, i * 50 + 8};
    shown.push_back(Piece{100u + i, box});
    next.push_back(Piece{200u + i, box});
  }
  damage = FrameRecorder::Damage(shown, next, 6);
  EXPECT_LE(damage.size(), 6u);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(Covered(damage, next[static_cast<size_t>(i) + 1].box)) << i;
  // Thousands of changes (a run's frame, where everything moves): a few rectangles covering them all,
  // found without stalling the frame.
  shown.assign(1, clear);
  next.assign(1, clear);
  for (int i = 0; i < 3000; ++i) {
    const Box box{(i * 37) % 990, (i * 91) % 990, (i * 37) % 990 + 10, (i * 91) % 990 + 10};
    shown.push_back(Piece{10000u + i, box});
    next.push_back(Piece{20000u + i, box});
  }
  damage = FrameRecorder::Damage(shown, next, 6);
  EXPECT_LE(damage.size(), 6u);
  for (int i = 0; i < 3000; i += 7) EXPECT_TRUE(Covered(damage, next[static_cast<size_t>(i) + 1].box)) << i;
  // Overlapping rectangles are merged only where that redraws fewer pixels: each is redrawn from a start
  // of its own, so their common pixels come out the same either way.
  struct Overlap {
    const char* name;
    Box a, b;
    std::vector<Box> expected;
  };
  const Overlap overlaps[] = {
      {"a widget moved by a few pixels", {100, 100, 200, 200}, {104, 100, 204, 200}, {{100, 100, 204, 200}}},
      {"one inside the other", {0, 0, 300, 300}, {50, 50, 100, 100}, {{0, 0, 300, 300}}},
      {"two squares meeting at a corner", {0, 0, 300, 300}, {200, 200, 500, 500}, {{0, 0, 300, 300}, {200, 200, 500, 500}}},
      {"a tall strip across a wide one", {0, 400, 1000, 440}, {480, 0, 520, 1000}, {{0, 400, 1000, 440}, {480, 0, 520, 1000}}},
  };
  for (const Overlap& o : overlaps) {
    SCOPED_TRACE(o.name);
    damage = FrameRecorder::Damage({clear, Piece{2, o.a}, Piece{3, o.b}}, {clear, Piece{4, o.a}, Piece{5, o.b}});
    EXPECT_EQ(damage, o.expected);
  }
}

TEST(FrameRecorderDamage, AChangeUnderAnOpaqueCoverBothFramesDrawShowsNothing) {
  const Piece clear{1, {0, 0, 400, 400}};
  Piece cover{2, {50, 50, 350, 350}};
  cover.cover = {52, 52, 348, 348};
  Piece coverMoved = cover;
  coverMoved.print = 3;
  Piece depthReader{4, {0, 0, 20, 20}};
  depthReader.readsDepth = true;
  const Piece a{5, {100, 100, 120, 120}}, aMoved{5, {104, 100, 124, 120}};
  const Piece edge{6, {40, 100, 60, 120}}, edgeMoved{6, {44, 100, 64, 120}};
  const Piece top{7, {200, 200, 220, 220}}, topRecoloured{8, {200, 200, 220, 220}};
  struct Case {
    const char* name;
    std::vector<Piece> shown, next;
    std::vector<Box> mustCover;
    int64_t mostArea;
  };
  const std::vector<Case> cases = {
      {"moved under the cover", {clear, a, cover}, {clear, aMoved, cover}, {}, 0},
      {"gone from under the cover", {clear, a, cover}, {clear, cover}, {}, 0},
      {"moved over the cover", {clear, cover, a}, {clear, cover, aMoved}, {a.box, aMoved.box}, 480},
      {"reaching past the cover's edge", {clear, edge, cover}, {clear, edgeMoved, cover}, {edge.box, edgeMoved.box}, 480},
      {"the cover itself changed", {clear, a, cover}, {clear, aMoved, coverMoved}, {cover.box}, 300 * 300},
      {"a draw after the cover reads the depth buffer",
       {clear, a, cover, depthReader},
       {clear, aMoved, cover, depthReader},
       {a.box, aMoved.box},
       480},
      {"under the cover and over it", {clear, a, cover, top}, {clear, aMoved, cover, topRecoloured}, {top.box}, 400},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::vector<Box> damage = FrameRecorder::Damage(k.shown, k.next);
    for (const Box& must : k.mustCover) EXPECT_TRUE(Covered(damage, must));
    EXPECT_LE(Area(damage), k.mostArea);
  }
  // Where a redrawn rectangle's drawing may start: the last piece covering all of it, unless a piece
  // after it reads the depth buffer.
  EXPECT_EQ(FrameRecorder::LastCover({clear, a, cover, top}, top.box), 2);
  EXPECT_EQ(FrameRecorder::LastCover({clear, a, cover, top}, Box{40, 100, 60, 120}), -1);
  EXPECT_EQ(FrameRecorder::LastCover({clear, a, cover, top, depthReader}, top.box), -1);
  EXPECT_EQ(FrameRecorder::LastCover({clear, a, cover, cover, top}, top.box), 3);
}

// A device that keeps its picture: it writes down the rectangles it is clipped to and answers whether it
// holds the last picture as told.
class KeepingDevice : public LoggingDevice, public KeptPicture {
 public:
  bool holds = true;  // what KeepPicture answers when asked to keep
  std::vector<bool> keeps;
  std::vector<Box> clips;
  bool KeepPicture(bool keep) override {
    keeps.push_back(keep);
    return keep && holds;
  }
  bool SavePart(int slot, const Vector4& rect) override {
    calls.push_back("save " + std::to_string(slot));
    saved = Box{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.x + rect.z),
                static_cast<int>(rect.y + rect.w)};
    return true;
  }
  void RestorePart(int slot, const Vector4& from, const Vector4& rect) override {
    calls.push_back("restore " + std::to_string(slot));
    EXPECT_EQ(static_cast<int>(from.x), saved.x0);
    EXPECT_EQ(static_cast<int>(from.y), saved.y0);
    EXPECT_TRUE(rect.x >= from.x && rect.y >= from.y && rect.x + rect.z <= from.x + from.z && rect.y + rect.w <= from.y + from.w)
        << "only a rectangle inside the part saved is put back";
  }
  Box saved;
  void ClipTo(const Vector4* rect) override {
    if (rect) {
      clips.push_back(Box{static_cast<int>(rect->x), static_cast<int>(rect->y), static_cast<int>(rect->x + rect->z),
                          static_cast<int>(rect->y + rect->w)});
      calls.push_back("clip");
    }
  }
};

// Shaders that place vertices by their model matrix (so a draw's pixels are its mesh's), and one that
// places them its own way.
constexpr const char* kPlacedShader =
    "@vertex\nvoid main() {\n  vec4 world = tr_Model * vec4(tr_Position, 1.0);\n  gl_Position = tr_ViewProjection * world;\n}\n"
    "@fragment\nvoid main() {}\n";
constexpr const char* kOwnPlacementShader =
    "@vertex\nvoid main() {\n  vec4 world = tr_Model * vec4(tr_Position, 1.0);\n  world.x += 50.0;\n"
    "  gl_Position = tr_ViewProjection * world;\n}\n@fragment\nvoid main() {}\n";

class PartialFrameTest : public testing::Test {
 public:
  void SetUp() override {
    device.width = 400;
    device.height = 400;
    placed = Shader::Parse(kPlacedShader, "Test/Placed");
    ASSERT_NE(placed, nullptr);
    material = std::make_shared<Material>(placed, "Placed");
    // Two quads 20 pixels wide, as a widget batch holds them.
    widgets = std::make_shared<Mesh>("Widgets");
    widgets->positions = {{10, 10, 0}, {30, 10, 0}, {30, 30, 0}, {10, 30, 0}, {200, 200, 0}, {220, 200, 0}, {220, 220, 0}, {200, 220, 0}};
    widgets->indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    cube = std::shared_ptr<Mesh>(Mesh::Primitive(PrimitiveType::Sphere, Vector3(10, 10, 10)));
  }
  // One frame: a camera over the 400 x 400 target, one pixel a unit, clearing it (or not), drawing the
  // widget batch and `instances` spheres.
  bool Frame(const std::vector<Matrix4>& instances, bool clear = true) {
    recorder.BeginFrame();
    CameraFrame frame;
    frame.projection = glm::ortho(0.0f, 400.0f, 0.0f, 400.0f, -100.0f, 100.0f);
    frame.viewportPixels = Vector4(0, 0, 400, 400);
    frame.clearColorBuffer = clear;
    recorder.BeginCamera(frame);
    Matrix4 identity(1.0f);
    recorder.Draw(DrawBatch{widgets.get(), material.get(), nullptr, &identity, 1});
    if (!instances.empty()) {
      recorder.Draw(DrawBatch{cube.get(), material.get(), nullptr, instances.data(), static_cast<int>(instances.size())});
    }
    recorder.EndCamera();
    return recorder.EndFrame();
  }
  void Forget() {
    device.calls.clear();
    device.clips.clear();
    device.keeps.clear();
  }
  static Matrix4 At(float x, float y) { return glm::translate(Matrix4(1.0f), Vector3(x, y, 0)); }

  KeepingDevice device;
  FrameRecorder recorder{device, &device};
  std::shared_ptr<Shader> placed;
  std::shared_ptr<Material> material;
  std::shared_ptr<Mesh> widgets, cube;
};

TEST_F(PartialFrameTest, AMovedWidgetOrInstanceRedrawsOnlyItsPixelsWithTheDrawsThatReachThem) {
  const std::vector<Matrix4> spheres{At(100, 100), At(300, 300)};
  EXPECT_TRUE(Frame(spheres));
  EXPECT_TRUE(device.clips.empty()) << "the first frame is drawn whole";
  EXPECT_EQ(device.keeps, (std::vector<bool>{true}));
  Forget();

  // One widget of the batch moves by two pixels: its old and new pixels, not the batch's whole span.
  widgets->positions[0].x = widgets->positions[3].x = 12;
  widgets->positions[1].x = widgets->positions[2].x = 32;
  widgets->MarkChanged();
  EXPECT_TRUE(Frame(spheres));
  ASSERT_EQ(device.clips.size(), 1u);
  EXPECT_TRUE(Covered(device.clips, Box{10, 10, 32, 30}));
  EXPECT_LE(device.clips[0].Area(), 30 * 30);
  EXPECT_EQ(device.calls, (std::vector<std::string>{"frame", "clip", "camera", "draw Widgets", "end camera"}))
      << "the spheres reach no pixel of the rectangle and are not sent";
  Forget();

  // The second sphere moves: its pixels, with the sphere draw (both instances) sent once.
  EXPECT_TRUE(Frame({At(100, 100), At(303, 300)}));
  ASSERT_EQ(device.clips.size(), 1u);
  EXPECT_TRUE(Covered(device.clips, Box{295, 295, 308, 305}));
  EXPECT_LE(device.clips[0].Area(), 20 * 20);
  EXPECT_EQ(device.Draws(), 1) << "the widget batch does not reach the sphere";
  Forget();

  EXPECT_FALSE(Frame({At(100, 100), At(303, 300)})) << "a still frame is not drawn";
  EXPECT_EQ(device.Draws(), 0);
}

TEST_F(PartialFrameTest, FramesThatCannotBeDrawnInPartAreDrawnWhole) {
  const std::vector<Matrix4> spheres{At(100, 100)};
  auto moveSphere = [n = 0]() mutable { return std::vector<Matrix4>{At(100.0f + static_cast<float>(++n), 100)}; };
  struct Case {
    const char* name;
    std::function<bool(PartialFrameTest&)> frame;  // the frame after a kept one
    bool keeps;                                    // it is drawn to be kept
  };
  const Case cases[] = {
      {"the window was exposed or resized",
       [&](PartialFrameTest& t) {
         t.recorder.Invalidate();
         return t.Frame(moveSphere());
       },
       true},
      {"the device no longer holds the last picture",
       [&](PartialFrameTest& t) {
         t.device.holds = false;
         const bool drawn = t.Frame(moveSphere());
         t.device.holds = true;
         return drawn;
       },
       true},
      {"the frame does not start by clearing the target", [&](PartialFrameTest& t) { return t.Frame(moveSphere(), false); }, true},
      {"most of the target changed",
       [&](PartialFrameTest& t) {
         return t.Frame({At(100, 100), glm::scale(At(200, 200), Vector3(40, 40, 1))});
       },
       false},
      {"a shader that places its vertices its own way moved",
       [&](PartialFrameTest& t) {
         t.material->SetShader(Shader::Parse(kOwnPlacementShader, "Test/OwnPlacement"));
         const bool drawn = t.Frame(moveSphere());
         t.material->SetShader(t.placed);
         return drawn;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Frame(spheres);
    Frame(spheres);
    Forget();
    EXPECT_TRUE(c.frame(*this));
    EXPECT_TRUE(device.clips.empty()) << "drawn whole";
    EXPECT_EQ(device.Draws(), 2);
    ASSERT_FALSE(device.keeps.empty());
    EXPECT_EQ(device.keeps.back(), c.keeps);
    Forget();
    // And the frame after it, with a small change again, in part wherever it was kept.
    Frame(moveSphere());
    EXPECT_EQ(device.clips.empty(), !c.keeps || std::string(c.name).find("clearing") != std::string::npos) << "the next frame";
  }
}

TEST_F(PartialFrameTest, ARunOfFramesThatChangeEverywhereIsNotDiffedFrameByFrame) {
  // A sphere as large as the target moving every frame, as a run of the game does: each frame is drawn
  // whole, and matching its pieces against the last frame's would find as much.
  int n = 0;
  auto everywhere = [&] { return std::vector<Matrix4>{glm::scale(At(200.0f + static_cast<float>(++n % 7), 200), Vector3(40, 40, 1))}; };
  constexpr int kFrames = 1200;
  for (int i = 0; i < kFrames; ++i) EXPECT_TRUE(Frame(everywhere()));
  const FrameRecorder::Counters run = recorder.TakeCounters();
  EXPECT_EQ(run.wholeFrames, kFrames);
  EXPECT_EQ(run.partFrames, 0);
  EXPECT_LE(run.diffedFrames, 60) << "frames diffed in a run of " << kFrames << " that change everywhere";
  EXPECT_GE(run.diffedFrames, 4) << "the frames are still looked at now and then";

  // Once the frames change only in part, they are drawn in part again within a rest's length.
  Forget();
  int whole = 0;
  const std::vector<Matrix4> still{At(100, 100)};
  Frame(still);
  for (int i = 0; i < 300 && device.clips.empty(); ++i) {
    Frame({At(100.0f + static_cast<float>(i % 2), 100)});
    ++whole;
  }
  EXPECT_FALSE(device.clips.empty()) << "a small change is drawn in part again";
  EXPECT_LE(whole, 250);
}

TEST_F(PartialFrameTest, AWidgetQuadThatShowsNothingDamagesNothing) {
  // A tinted, blended widget shader: a quad whose vertex colours are transparent draws no pixel.
  material->SetShader(Shader::Parse(std::string("@blend alpha\n@tinted on\n") + kPlacedShader, "Test/Tinted"));
  widgets->colors.assign(8, Color(1, 1, 1, 1));
  for (int k = 4; k < 8; ++k) widgets->colors[static_cast<size_t>(k)].a = 0.0f;
  Frame({});
  Frame({});
  Forget();
  // The transparent quad moves: nothing to redraw.
  for (int k = 4; k < 8; ++k) widgets->positions[static_cast<size_t>(k)].x += 40;
  widgets->MarkChanged();
  EXPECT_FALSE(Frame({}));
  EXPECT_EQ(device.Draws(), 0);
  // It fades in where it is: its pixels are redrawn.
  for (int k = 4; k < 8; ++k) widgets->colors[static_cast<size_t>(k)].a = 0.5f;
  widgets->MarkChanged();
  EXPECT_TRUE(Frame({}));
  ASSERT_EQ(device.clips.size(), 1u);
  EXPECT_TRUE(Covered(device.clips, Box{240, 200, 260, 220}));
  EXPECT_LE(device.clips[0].Area(), 30 * 30);
}

// An opaque widget quad over a sphere (the home page's background over the 3D boxes behind it), with a
// small widget over both.
class CoverFrameTest : public PartialFrameTest {
 public:
  void SetUp() override {
    PartialFrameTest::SetUp();
    const std::string widgetHeader = "@blend alpha\n@tinted on\n@ztest off\n@cull off\n@property texture _MainTex white\n";
    coverShader = Shader::Parse(widgetHeader + kPlacedShader, "Test/Widget");
    ASSERT_NE(coverShader, nullptr);
    image = std::make_shared<Texture>(2, 2, "Image");
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 2; ++x) image->SetPixel(x, y, Color(0.2f, 0.4f, 0.6f, 1.0f));
    }
    image->Apply();
    coverMaterial = std::make_shared<Material>(coverShader, "Cover");
    coverMaterial->SetTexture("_MainTex", image);
    topMaterial = std::make_shared<Material>(coverShader, "Top");
    coverMesh = std::make_shared<Mesh>("Cover");
    coverMesh->positions = {{50, 50, 0}, {350, 50, 0}, {350, 350, 0}, {50, 350, 0}};
    coverMesh->indices = {0, 1, 2, 0, 2, 3};
    coverMesh->colors.assign(4, Color(1, 1, 1, 1));
    widgets->colors.assign(8, Color(1, 1, 1, 0.5f));
  }
  // One frame: the sphere at `sphere`, the cover at `coverModel`, the widget batch over them.
  bool CoverFrame(const Matrix4& sphere, const Matrix4& coverModel = Matrix4(1.0f)) {
    recorder.BeginFrame();
    CameraFrame frame;
    frame.projection = glm::ortho(0.0f, 400.0f, 0.0f, 400.0f, -100.0f, 100.0f);
    frame.viewportPixels = Vector4(0, 0, 400, 400);
    recorder.BeginCamera(frame);
    recorder.Draw(DrawBatch{cube.get(), material.get(), nullptr, &sphere, 1});
    recorder.Draw(DrawBatch{coverMesh.get(), coverMaterial.get(), nullptr, &coverModel, 1});
    Matrix4 identity(1.0f);
    recorder.Draw(DrawBatch{widgets.get(), topMaterial.get(), nullptr, &identity, 1});
    recorder.EndCamera();
    return recorder.EndFrame();
  }

  std::shared_ptr<Shader> coverShader;
  std::shared_ptr<Texture> image;
  std::shared_ptr<Material> coverMaterial, topMaterial;
  std::shared_ptr<Mesh> coverMesh;
};

TEST_F(CoverFrameTest, WhatAnOpaqueQuadCoversIsNeitherDamageNorRedrawn) {
  CoverFrame(At(205, 205));
  CoverFrame(At(205, 205));
  Forget();
  EXPECT_FALSE(CoverFrame(At(208, 205))) << "the sphere moved under the cover: nothing shows it";
  EXPECT_EQ(device.Draws(), 0);
  Forget();
  // The widget over the sphere moves: its rectangle is redrawn from the cover up, the sphere not sent.
  for (int k = 4; k < 8; ++k) widgets->positions[static_cast<size_t>(k)].x += 2;
  widgets->MarkChanged();
  EXPECT_TRUE(CoverFrame(At(208, 205)));
  ASSERT_EQ(device.clips.size(), 1u);
  EXPECT_TRUE(Covered(device.clips, Box{200, 200, 222, 220}));
  EXPECT_EQ(device.calls, (std::vector<std::string>{"frame", "clip", "camera", "draw Cover", "draw Widgets", "end camera"}));
}

TEST_F(CoverFrameTest, AQuadThatMayLetSomethingThroughCoversNothing) {
  struct Case {
    const char* name;
    std::function<void(CoverFrameTest&)> change, undo;
    Matrix4 coverModel{1.0f};
  };
  const Case cases[] = {
      {"a texel of its texture is not quite opaque",
       [](CoverFrameTest& t) {
         t.image->SetPixel(1, 1, Color(0.2f, 0.4f, 0.6f, 254.0f / 255.0f));
         t.image->Apply();
       },
       [](CoverFrameTest& t) {
         t.image->SetPixel(1, 1, Color(0.2f, 0.4f, 0.6f, 1.0f));
         t.image->Apply();
       }},
      {"a corner's colour is not opaque",
       [](CoverFrameTest& t) {
         t.coverMesh->colors[2].a = 0.99f;
         t.coverMesh->MarkChanged();
       },
       [](CoverFrameTest& t) {
         t.coverMesh->colors[2].a = 1.0f;
         t.coverMesh->MarkChanged();
       }},
      {"it is turned on the screen", [](CoverFrameTest&) {}, [](CoverFrameTest&) {},
       glm::rotate(glm::translate(Matrix4(1.0f), Vector3(200, 200, 0)), 0.05f, Vector3(0, 0, 1)) *
           glm::translate(Matrix4(1.0f), Vector3(-200, -200, 0))},
      {"its shader tests depth",
       [](CoverFrameTest& t) {
         t.coverMaterial->SetShader(Shader::Parse(std::string("@blend alpha\n@tinted on\n@cull off\n") + kPlacedShader, "Test/Depth"));
       },
       [](CoverFrameTest& t) { t.coverMaterial->SetShader(t.coverShader); }},
      {"its shader adds to what is there",
       [](CoverFrameTest& t) {
         t.coverMaterial->SetShader(
             Shader::Parse(std::string("@blend additive\n@tinted on\n@ztest off\n@cull off\n") + kPlacedShader, "Test/Add"));
       },
       [](CoverFrameTest& t) { t.coverMaterial->SetShader(t.coverShader); }},
      {"a draw after it reads the depth buffer",
       [](CoverFrameTest& t) { t.topMaterial->SetShader(t.placed); },
       [](CoverFrameTest& t) { t.topMaterial->SetShader(t.coverShader); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(*this);
    // Frames that change a little (not one the same as the last, which is not drawn), so that the
    // picture is kept whatever the change did.
    CoverFrame(At(205, 205), c.coverModel);
    CoverFrame(At(206, 205), c.coverModel);
    CoverFrame(At(205, 205), c.coverModel);
    Forget();
    EXPECT_TRUE(CoverFrame(At(208, 205), c.coverModel)) << "the sphere's move shows";
    ASSERT_EQ(device.clips.size(), 1u);
    EXPECT_TRUE(Covered(device.clips, Box{203, 203, 211, 208}));
    EXPECT_EQ(device.calls[3], "draw Sphere") << "its rectangle is drawn from the bottom";
    c.undo(*this);
  }
}

// An atlas opaque only in places (the widgets' sprites, the white of a panel among round corners): a quad
// drawn from its opaque part covers what is under it; one whose filtered samples can reach a texel that is
// not opaque does not.
TEST_F(CoverFrameTest, AnAtlasQuadCoversWhereItSamplesOnlyOpaqueTexels) {
  auto atlas = std::make_shared<Texture>(32, 16, "Atlas");
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) atlas->SetPixel(x, y, Color(0.2f, 0.4f, 0.6f, x < 16 ? 1.0f : 0.0f));
  }
  atlas->Apply();
  coverMaterial->SetTexture("_MainTex", atlas);
  struct Case {
    const char* name;
    float s0, s1;  // the quad's texture coordinates across
    TextureWrap wrap;
    bool covers;
  };
  const Case cases[] = {
      {"inside the opaque half", 2.5f / 32, 10.5f / 32, TextureWrap::Clamp, true},
      {"to two texels short of the clear half", 2.5f / 32, 13.5f / 32, TextureWrap::Clamp, true},
      {"a filtered sample reaches the clear half", 2.5f / 32, 14.5f / 32, TextureWrap::Clamp, false},
      {"the whole atlas", 0.0f, 1.0f, TextureWrap::Clamp, false},
      {"inside the opaque half of a texture that repeats", 2.5f / 32, 10.5f / 32, TextureWrap::Repeat, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    atlas->SetWrap(c.wrap);
    atlas->Apply();
    coverMesh->uvs = {{c.s0, 0.1f}, {c.s1, 0.1f}, {c.s1, 0.9f}, {c.s0, 0.9f}};
    coverMesh->MarkChanged();
    CoverFrame(At(205, 205));
    CoverFrame(At(206, 205));
    CoverFrame(At(205, 205));
    Forget();
    EXPECT_EQ(CoverFrame(At(208, 205)), !c.covers) << "whether the sphere's move under the quad shows";
    if (c.covers) {
      EXPECT_EQ(device.Draws(), 0);
    }
  }
}

// Translucent layers under a pulsing widget (the home page's buttons over its background and cards):
// the layers' picture is saved once under the widget and put back for every frame after.
TEST_F(CoverFrameTest, APulsingWidgetIsDrawnOverTheSavedPictureOfTheLayersUnderIt) {
  auto layers = std::make_shared<Mesh>("Layers");
  layers->positions = {{0, 0, 0}, {400, 0, 0}, {400, 400, 0}, {0, 400, 0}};
  layers->indices = {0, 1, 2, 0, 2, 3};
  layers->colors.assign(4, Color(1, 1, 1, 0.3f));
  auto pulse = std::make_shared<Mesh>("Pulse");
  pulse->indices = {0, 1, 2, 0, 2, 3};
  pulse->colors.assign(4, Color(1, 1, 1, 1));
  auto size = [&](float half) {
    pulse->positions = {{200 - half, 200 - half, 0}, {200 + half, 200 - half, 0}, {200 + half, 200 + half, 0}, {200 - half, 200 + half, 0}};
    pulse->MarkChanged();
  };
  auto frame = [&](Material& layerMaterial) {
    recorder.BeginFrame();
    CameraFrame camera;
    camera.projection = glm::ortho(0.0f, 400.0f, 0.0f, 400.0f, -100.0f, 100.0f);
    camera.viewportPixels = Vector4(0, 0, 400, 400);
    recorder.BeginCamera(camera);
    const Matrix4 three[3] = {Matrix4(1.0f), Matrix4(1.0f), Matrix4(1.0f)};
    recorder.Draw(DrawBatch{layers.get(), &layerMaterial, nullptr, three, 3});
    Matrix4 identity(1.0f);
    recorder.Draw(DrawBatch{pulse.get(), topMaterial.get(), nullptr, &identity, 1});
    recorder.EndCamera();
    return recorder.EndFrame();
  };
  size(10);
  frame(*coverMaterial);
  Forget();
  // The first pulse after the layers stood still saves them under it (a little larger than its pixels).
  size(12);
  EXPECT_TRUE(frame(*coverMaterial));
  EXPECT_EQ(device.calls, (std::vector<std::string>{"frame", "clip", "camera", "draw Layers", "save 0", "draw Pulse", "end camera"}));
  ASSERT_EQ(device.clips.size(), 1u);
  EXPECT_TRUE(Covered(device.clips, Box{187, 187, 213, 213}));
  Forget();
  // The pulses after it draw only the widget over the picture put back.
  for (float half : {11.0f, 10.0f, 13.0f}) {
    SCOPED_TRACE(half);
    size(half);
    EXPECT_TRUE(frame(*coverMaterial));
    EXPECT_EQ(device.calls, (std::vector<std::string>{"frame", "clip", "camera", "restore 0", "draw Pulse", "end camera"}));
    Forget();
  }
  // A layer under it changes: the saved picture no longer holds, and the rectangle is drawn from the bottom.
  size(12);
  auto changed = std::make_shared<Material>(coverShader, "Changed");
  changed->SetColor("_Tint", Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_TRUE(frame(*changed));
  EXPECT_EQ(std::count(device.calls.begin(), device.calls.end(), "restore 0"), 0);
  EXPECT_EQ(std::count(device.calls.begin(), device.calls.end(), "draw Layers"), 1);
  Forget();
  // A pulse that outgrows the saved part is drawn from the bottom too.
  size(11);
  frame(*coverMaterial);
  Forget();
  size(40);
  frame(*coverMaterial);
  EXPECT_EQ(std::count(device.calls.begin(), device.calls.end(), "restore 0"), 0);
  EXPECT_EQ(std::count(device.calls.begin(), device.calls.end(), "draw Layers"), 1);
}

}  // namespace
