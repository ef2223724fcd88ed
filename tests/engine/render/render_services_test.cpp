// The small services around drawing: render events, texture fills, the debug overlay, display settings,
// vibration, text sizes without a font, and render components built from templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/vibration.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/debug_overlay.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_components.h"
#include "engine/render/render_events.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/render/texture_loader.h"
#include "engine/resources/resources.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "support/engine_fixture.h"

namespace {

// Covers services that mostly keep their state for the whole process, among them the render event
// queue, the package folder, overlay lines, display settings, the vibration handler, the log sink
// and the material registry. A test that changes one of them therefore puts it back or empties it
// before it ends. The two texture tests write a PNG to a temporary folder, make that the package
// folder and read the picture back by name. The template test builds an object tree from JSON and
// then copies the live tree.
class RenderServicesTest : public engine_test::EngineTest {};

TEST_F(RenderServicesTest, RenderEventsRunInOrderOnceAtTheNextDraw) {
  std::vector<int> seen;
  auto hook = [&](int id) {
    seen.push_back(id);
    // Adds to the queue while RunPending is working through it. The new event must not run in the
    // same pass, so the first call gives 1, 2 and the second adds 3.
    if (id == 2) engine::RenderEvents::Issue([&](int next) { seen.push_back(next); }, 3);
  };
  engine::RenderEvents::Issue(hook, 1);
  engine::RenderEvents::Issue(hook, 2);
  engine::RenderEvents::RunPending();
  EXPECT_EQ(seen, (std::vector<int>{1, 2})) << "an event issued by a callback waits for the next draw";
  engine::RenderEvents::RunPending();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(engine::RenderEvents::PendingCount(), 0);
}

TEST_F(RenderServicesTest, TexturesFilledFromFilesNowOrOverLaterFrames) {
  const auto folder = std::filesystem::temp_directory_path() / "tr_texture_fill";
  std::filesystem::create_directories(folder / "Tex");
  engine::Texture red(2, 3, "red");
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 2; ++x) red.SetPixel(x, y, engine::Color(1, 0, 0, 1));
  ASSERT_TRUE(engine::ScreenCapture::WritePng(red, (folder / "Tex" / "red.png").string()));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, folder);

  engine::Texture now(1, 1, "now");
  // The texture is named by its native handle and the file by its path below the package folder,
  // without the extension. The fill also resizes the target, here from 1 by 1 to 2 by 3, so (1, 2)
  // is its last pixel.
  ASSERT_TRUE(engine::TextureLoader::FillNow(now.NativeHandle(), "Tex/red"));
  EXPECT_EQ(now.Width(), 2);
  EXPECT_EQ(now.GetPixel(1, 2), engine::Color(1, 0, 0, 1));

  engine::Texture later(1, 1, "later");
  ASSERT_TRUE(engine::TextureLoader::FillOverFrames(later.NativeHandle(), "Tex/red"));
  EXPECT_EQ(later.Width(), 1) << "not yet";
  // One round stands for one frame, with the resources updated before the loader. The limit of
  // three rounds makes a fill that never ends fail the height check instead of hanging the test.
  for (int i = 0; i < 3 && engine::TextureLoader::PendingCount() > 0; ++i) {
    engine::Resources::Instance().Update();
    engine::TextureLoader::Update();
  }
  EXPECT_EQ(later.Height(), 3);
  EXPECT_FALSE(engine::TextureLoader::FillNow(987654321, "Tex/red")) << "an unknown handle";
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  std::filesystem::remove_all(folder);
}

// A package texture keeps no pixels of its own while nothing needs them: loaded, and again once its GPU
// copy is made (the backend drops them after upload when the texture says so). Whatever needs them gets
// the file's pixels, and a texture written to keeps its own pixels from then on.
TEST_F(RenderServicesTest, APackageTexturesPixelsDroppedAfterUploadAreReadAgainWhenNeeded) {
  const auto folder = std::filesystem::temp_directory_path() / "tr_texture_again";
  std::filesystem::create_directories(folder / "Tex");
  engine::Texture picture(4, 3, "picture");
  // Whole bytes, so that a pixel read back equals its colour exactly.
  auto colourAt = [](int x, int y) {
    // Each channel stays within 0 to 255 and each pixel gets a different colour, so a mixed-up row
    // or column shows: (1, 1) is 60, 100, 195 and (3, 2) is 180, 200, 75.
    return engine::Color(static_cast<float>(60 * x) / 255.0f, static_cast<float>(100 * y) / 255.0f,
                         static_cast<float>(255 - 60 * x) / 255.0f, 1.0f);
  };
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, colourAt(x, y));
  ASSERT_TRUE(engine::ScreenCapture::WritePng(picture, (folder / "Tex" / "picture.png").string()));
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, folder);
  const std::vector<uint8_t> file = picture.Pixels();
  const engine::Color red(1, 0, 0, 1);

  struct Case {
    const char* need;
    std::function<void(engine::Texture&)> act;
    bool written;  // the texture now holds pixels of its own
    // (1, 1) is the pixel the writing cases change and (3, 2) one that only a full replacement
    // touches. If a write did not fetch the file's pixels first, (3, 2) would come back wrong.
    engine::Color atOneOne;
    engine::Color atThreeTwo;
  };
  const uint8_t redRow[4] = {255, 0, 0, 255};
  const std::vector<Case> cases = {
      {"a pixel read", [](engine::Texture& t) { (void)t.GetPixel(2, 1); }, false, colourAt(1, 1), colourAt(3, 2)},
      {"the pixels read", [&](engine::Texture& t) { EXPECT_EQ(t.Pixels(), file); }, false, colourAt(1, 1),
       colourAt(3, 2)},
      {"a pixel written", [&](engine::Texture& t) { t.SetPixel(1, 1, red); }, true, red, colourAt(3, 2)},
      {"a rectangle written", [&](engine::Texture& t) { t.WriteRegion({1, 1, 1, 1}, redRow, 4); }, true, red,
       colourAt(3, 2)},
      {"the pixels replaced", [&](engine::Texture& t) { t.SetPixelData(std::vector<uint8_t>(file.size(), 255)); },
       true, engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.need);
    // Other textures may hold pixels too, picture for one, so the checks compare with this start
    // value instead of zero. Reading the 4 by 3 picture adds 48 bytes, four for each pixel, and
    // releasing takes them off again.
    const size_t before = engine::Texture::Live().bytes;
    auto texture = engine::Texture::Load("Tex/picture");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(texture->Height(), 3);
    EXPECT_EQ(engine::Texture::Live().bytes, before) << "loaded, not yet needed";
    EXPECT_EQ(texture->Pixels(), file) << "as the backend reads them to upload";
    EXPECT_EQ(engine::Texture::Live().bytes, before + file.size());
    ASSERT_TRUE(texture->ReleasesPixelsAfterUpload());
    // Taken before the release, so for the cases that only read, the check at the end covers the
    // release and the second read of the file together: neither may count as a change.
    const uint64_t version = texture->Version();
    texture->ReleasePixels();  // as the backend does once the GPU holds them
    EXPECT_EQ(engine::Texture::Live().bytes, before) << "kept once, on the GPU";
    EXPECT_TRUE(texture->HasPixels()) << "they can be sent again";
    c.act(*texture);
    EXPECT_EQ(texture->GetPixel(1, 1), c.atOneOne);
    EXPECT_EQ(texture->GetPixel(3, 2), c.atThreeTwo);
    EXPECT_EQ(texture->ReleasesPixelsAfterUpload(), !c.written) << "written pixels are not dropped";
    if (!c.written) {
      EXPECT_EQ(texture->Version(), version) << "a read changes nothing the GPU shows";
    }
  }
  engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  std::filesystem::remove_all(folder);
}

TEST_F(RenderServicesTest, OverlayLinesKeepTheirOrderAndDisplaySettingsAreClamped) {
  engine::DebugOverlay::Clear();
  engine::DebugOverlay::SetLine("fps", "60 fps");
  engine::DebugOverlay::SetLine("row", "row 12");
  // The same key again replaces the text in place, so the line stays first instead of moving
  // behind row.
  engine::DebugOverlay::SetLine("fps", "59 fps");
  EXPECT_EQ(engine::DebugOverlay::Lines(), (std::vector<std::string>{"59 fps", "row 12"}));
  engine::DebugOverlay::RemoveLine("fps");
  EXPECT_EQ(engine::DebugOverlay::Lines(), (std::vector<std::string>{"row 12"}));
  engine::DebugOverlay::Clear();

  const int version = engine::Display::Version();
  // Values out of range are pulled to the nearest limit and not refused: 3.0 becomes 1.0, 0.1
  // becomes 0.25 and a count of 5 becomes 2.
  engine::Display::SetRenderScale(3.0f);
  EXPECT_FLOAT_EQ(engine::Display::RenderScale(), 1.0f);
  engine::Display::SetRenderScale(0.1f);
  EXPECT_FLOAT_EQ(engine::Display::RenderScale(), 0.25f);
  engine::Display::SetVSyncCount(5);
  EXPECT_EQ(engine::Display::VSyncCount(), 2);
  EXPECT_GT(engine::Display::Version(), version) << "the window backend sees the change";
  engine::Display::Reset();
}

TEST_F(RenderServicesTest, VibrationIsLoggedOnADesktop) {
  std::vector<std::string> lines;
  // The sink keeps a reference to lines, so the previous one is put back right after the call.
  // Each message is copied into a string, because a string_view does not own its text.
  auto previous = engine::SetLogSink([&](engine::LogLevel, std::string_view m, const void*) { lines.emplace_back(m); });
  const int before = engine::Vibration::Count();
  engine::Vibration::Vibrate();
  engine::SetLogSink(previous);
  EXPECT_EQ(engine::Vibration::Count(), before + 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("400 ms"), std::string::npos);
  int asked = 0;
  // With a handler set, the duration goes to it. It is taken out again below, as it refers to the
  // local asked.
  engine::Vibration::SetHandler([&](int ms) { asked = ms; });
  engine::Vibration::Vibrate(50);
  engine::Vibration::SetHandler(nullptr);
  EXPECT_EQ(asked, 50);
}

TEST_F(RenderServicesTest, TextWithoutAFontStillHasASize) {
  auto* text = engine::GameObject::Create("score")->AddComponent<engine::TextMesh>();
  text->SetText("12345");
  text->SetFontSize(20);
  text->PrepareDraw();
  const engine::Vector2 one = text->WorldSize();
  EXPECT_GT(one.x, 0.0f);
  // The width is that of the widest line, still the five digits above, and the height counts
  // lines, so two lines are twice as high. PrepareDraw comes before each WorldSize here, so the
  // size belongs to the new text.
  text->SetText("12345\n678");
  text->PrepareDraw();
  EXPECT_FLOAT_EQ(text->WorldSize().x, one.x);
  EXPECT_NEAR(text->WorldSize().y, one.y * 2, 1e-5f);
  text->SetColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(text->AnimatedColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(RenderServicesTest, TemplatesCarryRenderersCamerasClipsParticlesCollidersAndSound) {
  // The template names its components by type, so the types are registered before it is read and
  // built.
  engine::RegisterRenderComponents();
  auto general = std::make_shared<engine::Material>(nullptr, "General");
  // Registered under the name the template asks for, so the renderer must end up with this same
  // pointer. A null shader is enough, as nothing is drawn.
  engine::Material::Register("General", general);
  const auto doc = nlohmann::json::parse(R"({
    "root": {"name": "tile", "components": [
        {"type": "MeshRenderer", "properties": {"mesh": "Cylinder", "size": [1, 2, 1], "materials": ["General"]}},
        {"type": "BoxCollider", "properties": {"size": [1, 2, 1]}},
        {"type": "AudioSource", "properties": {"loop": true, "volume": 0.5, "playOnAwake": false}},
        {"type": "Animation", "properties": {"playAutomatically": false, "clip": "rise",
          "clips": [{"name": "rise", "tracks": [{"path": "", "property": "position.y", "keys": [[0, 0], [1, 1]]}]}]}}
      ],
      "children": [
        {"name": "cam", "components": [{"type": "Camera", "properties": {"fieldOfView": 40, "backgroundColor": [1, 0, 0, 1]}}]},
        {"name": "fx", "components": [{"type": "ParticleSystem", "properties": {"startDelay": 0.5, "bursts": [{"time": 0.1, "count": 4}]}}]}
      ]}})");
  auto tmpl = engine::Template::FromJson(doc, "test");
  ASSERT_NE(tmpl, nullptr);
  engine::GameObject* tile = engine::Instantiate(*tmpl);
  ASSERT_NE(tile, nullptr);
  auto* r = tile->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetSharedMaterial(), general);
  EXPECT_NEAR(r->GetMesh()->LocalBounds().Size().y, 2.0f, 1e-4f);
  EXPECT_EQ(tile->GetComponent<engine::BoxCollider>()->size, engine::Vector3(1, 2, 1));
  EXPECT_TRUE(tile->GetComponent<engine::AudioSource>()->Loop());
  auto* anim = tile->GetComponent<engine::Animation>();
  ASSERT_NE(anim->GetState("rise"), nullptr);
  EXPECT_EQ(anim->GetClip()->Name(), "rise");
  EXPECT_FLOAT_EQ(tile->GetComponentInChildren<engine::Camera>()->fieldOfView, 40.0f);
  auto* ps = tile->GetComponentInChildren<engine::ParticleSystem>();
  EXPECT_FLOAT_EQ(ps->startDelay, 0.5f);
  ASSERT_EQ(ps->bursts.size(), 1u);
  EXPECT_EQ(ps->bursts[0].count, 4);

  // A live copy keeps them all.
  engine::GameObject* copy = engine::Instantiate(*tile);
  ASSERT_NE(copy, nullptr);
  // The copy shares the material by pointer; its other components carry their values over, such as
  // the volume of 0.5 from the template.
  EXPECT_EQ(copy->GetComponent<engine::MeshRenderer>()->GetSharedMaterial(), general);
  EXPECT_NE(copy->GetComponent<engine::Animation>()->GetState("rise"), nullptr);
  EXPECT_FLOAT_EQ(copy->GetComponent<engine::AudioSource>()->Volume(), 0.5f);
  engine::Material::ClearRegistry();
}

}  // namespace
