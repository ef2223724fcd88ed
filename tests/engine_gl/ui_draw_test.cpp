// The widget toolkit drawn through OpenGL: what its screens leave in the frame's pixels, and what a text
// change costs in texture uploads. With TR_UI_SHOTS set to a folder the frames are also written there as
// PNG files, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/gl_device.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/detail/text_engine.h"
#include "engine/ui/localization.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_template.h"
#include "engine_gl/hidden_window.h"

namespace {

using engine::Color;

// A third of the 1080 x 1920 design: one window pixel is three UI units.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

class UIDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine_gl_test::OpenHiddenWindow("UIDraw", kWidth, kHeight, s_scene, s_backend); }
  static void TearDownTestSuite() { engine_gl_test::CloseHiddenWindow(s_scene, s_backend, engine::UIRenderer::Reset); }

  void SetUp() override {
    ASSERT_TRUE(s_backend->Ok()) << "no OpenGL 3.3 context under this display";
    engine::UISystem::Reset();
    root = engine::CreateUIRoot();
  }
  void TearDown() override {
    s_scene->Clear();
    engine::UISystem::Reset();
  }

  // Runs frames and answers the last one's pixels (bottom row first); written to TR_UI_SHOTS/<name>.png
  // when that is set.
  std::shared_ptr<engine::Texture> DrawFrames(int count, const std::string& name) {
    for (int i = 0; i + 1 < count; ++i) s_backend->Step();
    std::shared_ptr<engine::Texture> frame;
    engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { frame = std::move(t); });
    s_backend->Step();
    if (const char* folder = std::getenv("TR_UI_SHOTS"); folder && frame) {
      engine::ScreenCapture::WritePng(*frame, std::string(folder) + "/" + name + ".png");
    }
    return frame;
  }

  // The window pixel (from the top-left) of a point in UI units.
  static Color At(const engine::Texture& frame, float uiX, float uiY) {
    int x = static_cast<int>(uiX / 3.0f + kWidth * 0.5f);
    int yFromTop = static_cast<int>(kHeight * 0.5f - uiY / 3.0f);
    return frame.GetPixel(x, kHeight - 1 - yFromTop);
  }

  engine::UIRoot* root = nullptr;
  static inline engine::Scene* s_scene = nullptr;
  static inline engine::sdl::SdlBackend* s_backend = nullptr;
};

TEST_F(UIDrawTest, LoadingScreenGlowIsRoundAndTheBarCapsAreRound) {
  engine::GameObject* view = engine::InstantiateUI("UI/Screens/LoadingView");
  ASSERT_NE(view, nullptr);
  engine::UINameMap names = engine::CollectObjectsByName(view);
  ASSERT_TRUE(names.count("LoadingBarFilled") && names.count("Glow") && names.count("LoadingBarBack"));
  auto* bar = names["LoadingBarFilled"]->GetComponent<engine::UIBasicSprite>();
  auto* glow = names["Glow"]->GetComponent<engine::UISprite>();
  auto* back = names["LoadingBarBack"]->GetComponent<engine::UISprite>();
  const Color backdrop(0.07f, 0.09f, 0.16f, 1);
  const engine::Vector3 glowCentre = glow->GetTransform()->Position();
  const float radius = glow->Width() * 0.5f;
  const engine::Vector3 barCentre = bar->GetTransform()->Position();
  const float barLeft = barCentre.x - bar->Width() * 0.5f, barHalfHeight = bar->Height() * 0.5f;

  for (float amount : {0.05f, 0.5f, 1.0f}) {
    SCOPED_TRACE(amount);
    bar->SetFillAmount(amount);
    auto frame = DrawFrames(3, "loading_" + std::to_string(static_cast<int>(amount * 100)));
    ASSERT_NE(frame, nullptr);
    // The glow is a disc whose edge fades the same way at its top as at its bottom and sides.
    for (float k : {1.0f, 0.99f, 0.98f, 0.96f, 0.9f}) {
      SCOPED_TRACE(k);
      const Color top = At(*frame, glowCentre.x, glowCentre.y + radius * k);
      const Color bottom = At(*frame, glowCentre.x, glowCentre.y - radius * k);
      const Color side = At(*frame, glowCentre.x + radius * k, glowCentre.y);
      EXPECT_NEAR(top.b, bottom.b, 0.03f) << "the glow's top is cut";
      EXPECT_NEAR(top.b, side.b, 0.03f);
    }
    EXPECT_GT(At(*frame, glowCentre.x, glowCentre.y + radius * 0.9f).b, backdrop.b + 0.1f);
    EXPECT_NEAR(At(*frame, glowCentre.x, glowCentre.y + radius * 1.03f).b, backdrop.b, 0.02f);

    // The bar's left end: green at its middle a few units in, not green at its rounded corner.
    const Color barBack = At(*frame, back->GetTransform()->Position().x, back->GetTransform()->Position().y +
                                                                                 back->Height() * 0.5f - 4.0f);
    const Color capMiddle = At(*frame, barLeft + 6.0f, barCentre.y);
    const Color capCorner = At(*frame, barLeft + 2.0f, barCentre.y + barHalfHeight - 2.0f);
    EXPECT_GT(capMiddle.g, 0.7f) << "the left cap is filled to its end";
    EXPECT_LT(capCorner.g, 0.5f) << "the left cap's corner is round";
    EXPECT_NEAR(capCorner.g, barBack.g, 0.05f);
    // Where the fill ends: green just before, the bar's back just after.
    const float end = barLeft + bar->Width() * amount;
    if (amount < 1.0f) {
      EXPECT_GT(At(*frame, end - 6.0f, barCentre.y).g, 0.7f);
      EXPECT_NEAR(At(*frame, end + 6.0f, barCentre.y).g, barBack.g, 0.05f) << "a clean cut";
    }
  }
}

TEST_F(UIDrawTest, DialogsDrawTheirTextsInsideTheirWindows) {
  // The dialogs' buttons show localised texts.
  ASSERT_TRUE(engine::Localization::LoadResource("Localization"));
  struct Case {
    const char* path;
    const char* window;   // the sprite the texts must lie on
    const char* message;  // a label given a long text, or null
  };
  const Case cases[] = {{"UI/Dialog", "sprite_bg", nullptr},
                        {"UI/Screens/Dialog", "bg", "getfreeleabel"},
                        {"UI/Screens/DialogYes", "bg", "getfreeleabel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::GameObject* dialog = engine::InstantiateUI(c.path);
    ASSERT_NE(dialog, nullptr);
    engine::UINameMap names = engine::CollectObjectsByName(dialog);
    if (c.message) {
      names[c.message]->GetComponent<engine::UILabel>()->SetText(
          "Spend 50 diamonds to continue the run from here? Your score and pickups stay as they are.");
    }
    std::string shot = c.path;
    for (char& ch : shot) ch = ch == '/' ? '_' : ch;
    auto frame = DrawFrames(30, shot);
    ASSERT_NE(frame, nullptr);
    const auto* window = names[c.window]->GetComponent<engine::UISprite>();
    ASSERT_NE(window, nullptr);
    for (engine::UILabel* label : dialog->GetComponentsInChildren<engine::UILabel>()) {
      SCOPED_TRACE(label->Name());
      // A label lies on the sprite it belongs to: its button's, or the window's.
      const engine::Transform* parent = label->GetTransform()->Parent();
      const auto* own = parent ? parent->GetGameObject()->GetComponent<engine::UISprite>() : nullptr;
      const engine::UIRect box = (own ? own : window)->WorldRect();
      const engine::UIRect r = label->WorldRect();
      EXPECT_GE(r.xMin, box.xMin);
      EXPECT_LE(r.xMax, box.xMax);
      EXPECT_GE(r.yMin, box.yMin);
      EXPECT_LE(r.yMax, box.yMax);
    }
    dialog->SetActive(false);
    s_scene->Destroy(dialog);
  }
}

TEST_F(UIDrawTest, ChangingALabelSendsOnlyItsNewTextToTheGpu) {
  auto* panelObject = engine::GameObject::Create("Countdown", root->GetTransform());
  panelObject->AddComponent<engine::UIPanel>();
  auto* label = engine::GameObject::Create("timer", panelObject->GetTransform())->AddComponent<engine::UILabel>();
  label->SetFontSize(60);
  label->SetText("00:10");
  if (!engine::detail::TextEngine::Instance().FontsAvailable()) GTEST_SKIP() << "no fonts";
  auto* device = static_cast<engine::sdl::GlDevice*>(engine::ActiveRenderDevice());
  ASSERT_NE(device, nullptr);
  DrawFrames(2, "countdown_first");
  device->TakeCounters();
  for (int second = 9; second >= 7; --second) {
    label->SetText("00:0" + std::to_string(second));
    DrawFrames(1, "countdown");
    const auto counters = device->TakeCounters();
    EXPECT_EQ(counters.textureUploads, 0) << "no whole texture is sent again";
    EXPECT_GE(counters.textureRegionUploads, 1);
    EXPECT_LT(counters.textureBytes, 64 * 1024) << "one short word, not the 16 MB atlas";
  }
  // Text already in the atlas costs nothing.
  label->SetText("00:10");
  DrawFrames(1, "countdown");
  const auto again = device->TakeCounters();
  EXPECT_EQ(again.textureUploads + again.textureRegionUploads, 0);
  // From here a camera clears each frame to black, so each picture shows only what its frame drew.
  auto* cameraObject = engine::GameObject::Create("Clearing camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->backgroundColor = Color(0, 0, 0, 1);
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  auto clearAndDraw = [&](const char* name) { return DrawFrames(1, name); };
  // The lit pixels of the label's right half (its last two digits), one per window pixel.
  auto lastDigits = [&](const engine::Texture& frame) {
    std::vector<bool> lit;
    for (int y = -45; y <= 45; y += 3) {
      for (int x = 0; x <= 120; x += 3) lit.push_back(At(frame, static_cast<float>(x), static_cast<float>(y)).r > 0.5f);
    }
    return lit;
  };
  label->GetGameObject()->SetActive(false);
  auto blank = clearAndDraw("countdown_hidden");
  ASSERT_NE(blank, nullptr);
  const auto none = lastDigits(*blank);
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0) << "the cleared frame holds no old digits";
  label->GetGameObject()->SetActive(true);
  auto ten = clearAndDraw("countdown_10");
  label->SetText("00:08");
  auto eight = clearAndDraw("countdown_08");
  ASSERT_NE(ten, nullptr);
  ASSERT_NE(eight, nullptr);
  const auto tenLit = lastDigits(*ten), eightLit = lastDigits(*eight);
  EXPECT_GT(std::count(tenLit.begin(), tenLit.end(), true), 0) << "the text shows";
  EXPECT_GT(std::count(eightLit.begin(), eightLit.end(), true), 0) << "the text shows";
  EXPECT_NE(tenLit, eightLit) << "the new digits are drawn, not the old ones";
  s_scene->Destroy(cameraObject);
}

// A picture as it was decoded is kept once in memory: the copy made to send it to the GPU goes once the GPU
// holds it, and the picture still shows on the frames after.
TEST_F(UIDrawTest, APictureIsKeptOnceInMemoryAndStillShows) {
  auto picture = engine::UIImage::Load("Base/Texture/WorldShow/World1");
  ASSERT_NE(picture, nullptr);
  auto* cameraObject = engine::GameObject::Create("Clearing camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->backgroundColor = Color(0, 0, 0, 1);
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  auto* panelObject = engine::GameObject::Create("Card", root->GetTransform());
  panelObject->AddComponent<engine::UIPanel>();
  engine::GameObject* pictureObject = engine::GameObject::Create("Picture", panelObject->GetTransform());
  auto* widget = pictureObject->AddComponent<engine::UITexture>();
  widget->SetWidth(600);
  widget->SetHeight(600);
  widget->SetTexture(picture);
  pictureObject->SetActive(false);
  ASSERT_NE(DrawFrames(2, "picture_hidden"), nullptr);
  const engine::Texture::StoreStats before = engine::Texture::Live();
  pictureObject->SetActive(true);
  for (int frame = 0; frame < 3; ++frame) {
    auto shown = DrawFrames(1, "picture");
    ASSERT_NE(shown, nullptr);
    const Color middle = At(*shown, 0, 0);
    EXPECT_GT(middle.r + middle.g + middle.b, 0.1f) << "frame " << frame << ": the picture shows";
  }
  const engine::Texture::StoreStats after = engine::Texture::Live();
  EXPECT_LT(after.bytes, before.bytes + picture->Pixels().size() / 2)
      << "the picture's " << picture->Pixels().size() << " bytes are kept a second time";
  EXPECT_EQ(picture->Pixels().size(), static_cast<size_t>(picture->Width()) * picture->Height() * 4);
  s_scene->Destroy(cameraObject);
}

// A package picture keeps no pixels in memory once the GPU holds them. Whatever needs them again gets the
// file's pixels (a reader, a lost GPU copy), and a picture written to keeps its own pixels from then on.
TEST_F(UIDrawTest, APackagePictureKeepsOnlyItsGpuCopyAndIsReadAgainWhenNeeded) {
  auto* cameraObject = engine::GameObject::Create("Clearing camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->backgroundColor = Color(0, 0, 0, 1);
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  auto showsRed = [](const Color& c) { return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f; };
  std::vector<uint8_t> file;  // the case's picture as its file decodes

  struct Case {
    const char* need;
    std::function<void(engine::UIImage&)> act;
    bool written;  // the picture now holds pixels of its own, shown red in the middle
  };
  const std::vector<Case> cases = {
      {"the pixels read", [&](engine::UIImage& p) { EXPECT_EQ(p.Pixels(), file); }, false},
      {"a pixel read", [&](engine::UIImage& p) {
         const Color c = p.GetPixel(5, 7);
         const uint8_t* f = &file[(7 * static_cast<size_t>(p.Width()) + 5) * 4];
         EXPECT_EQ(c, Color(f[0] / 255.0f, f[1] / 255.0f, f[2] / 255.0f, f[3] / 255.0f));
       }, false},
      {"its GPU copy lost", [](engine::UIImage& p) { p.Gpu().reset(); }, false},
      {"the pixels written", [](engine::UIImage& p) {
         auto& pixels = p.MutablePixels();
         for (size_t i = 0; i < pixels.size(); i += 4) {
           pixels[i] = 255;
           pixels[i + 1] = pixels[i + 2] = 0;
           pixels[i + 3] = 255;
         }
         p.Touch();
       }, true},
      {"the picture painted", [](engine::UIImage& p) {
         for (int y = 0; y < p.Height(); ++y)
           for (int x = 0; x < p.Width(); ++x) p.SetPixel(x, y, 255, 0, 0, 255);
         p.Touch();
       }, true},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.need);
    // A picture of its own for each case, so that no case loads one that an earlier case wrote to.
    const std::string path = "Base/Texture/WorldShow/World" + std::to_string(i + 1);
    auto fileAsset = engine::Resources::Instance().Load<engine::TextureAsset>(path);
    ASSERT_NE(fileAsset, nullptr);
    auto decoded = engine::UIImage::FromEncoded(fileAsset->Bytes(), "decoded");
    ASSERT_NE(decoded, nullptr);
    file = decoded->Pixels();
    const size_t fileBytes = file.size();
    auto picture = engine::UIImage::Load(path);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->Pixels(), file);
    auto* panelObject = engine::GameObject::Create("Card", root->GetTransform());
    panelObject->AddComponent<engine::UIPanel>();
    engine::GameObject* pictureObject = engine::GameObject::Create("Picture", panelObject->GetTransform());
    auto* widget = pictureObject->AddComponent<engine::UITexture>();
    widget->SetWidth(600);
    widget->SetHeight(600);
    widget->SetTexture(picture);
    pictureObject->SetActive(false);
    ASSERT_NE(DrawFrames(2, "package_picture_hidden"), nullptr);
    const size_t loaded = engine::UIImage::Live().bytes;
    pictureObject->SetActive(true);
    ASSERT_NE(DrawFrames(2, "package_picture"), nullptr);
    EXPECT_LE(engine::UIImage::Live().bytes + fileBytes, loaded) << "its pixels stay once the GPU holds them";
    c.act(*picture);
    auto frame = DrawFrames(2, "package_picture_after");
    ASSERT_NE(frame, nullptr);
    const Color middle = At(*frame, 0, 0);
    EXPECT_GT(middle.r + middle.g + middle.b, 0.1f) << "the picture shows";
    EXPECT_EQ(showsRed(middle), c.written);
    if (c.written) {
      EXPECT_EQ(engine::UIImage::Live().bytes, loaded) << "written pixels are kept";
    } else if (std::string(c.need) == "its GPU copy lost") {
      EXPECT_LE(engine::UIImage::Live().bytes + fileBytes, loaded) << "sent again from the file, then dropped";
      EXPECT_EQ(picture->Pixels(), file);
    }
    s_scene->Destroy(panelObject);
    widget = nullptr;
    const std::weak_ptr<engine::UIImage> gone = picture;
    picture.reset();
    for (int step = 0; step < 5 && !gone.expired(); ++step) ASSERT_NE(DrawFrames(1, "package_picture_gone"), nullptr);
    ASSERT_TRUE(gone.expired()) << "the picture outlives its widget, and the next case's figures would count it";
  }
  s_scene->Destroy(cameraObject);
}

// The text atlas (2048 x 2048, 16 MB) is kept once in memory, in the toolkit, once the GPU holds it; words
// added after are held only until they are sent, and show.
TEST_F(UIDrawTest, TheTextAtlasIsKeptOnceInMemoryAndNewWordsStillShow) {
  auto* panelObject = engine::GameObject::Create("Score", root->GetTransform());
  panelObject->AddComponent<engine::UIPanel>();
  auto* label = engine::GameObject::Create("score", panelObject->GetTransform())->AddComponent<engine::UILabel>();
  label->SetFontSize(60);
  label->SetText("120");
  if (!engine::detail::TextEngine::Instance().FontsAvailable()) GTEST_SKIP() << "no fonts";
  auto* cameraObject = engine::GameObject::Create("Clearing camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->backgroundColor = Color(0, 0, 0, 1);
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  auto litPixels = [&](const engine::Texture& frame) {
    int lit = 0;
    for (int y = -45; y <= 45; y += 3) {
      for (int x = -150; x <= 150; x += 3) lit += At(frame, static_cast<float>(x), static_cast<float>(y)).r > 0.5f;
    }
    return lit;
  };
  for (const char* text : {"120", "9876", "Game over"}) {
    label->SetText(text);
    auto frame = DrawFrames(2, "atlas_once");
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(litPixels(*frame), 10) << text << " shows";
    const size_t atlasBytes = engine::detail::TextEngine::Instance().Atlas()->Pixels().size();
    EXPECT_LT(engine::Texture::Live().bytes, atlasBytes / 2) << text << ": the atlas is kept a second time";
  }
  s_scene->Destroy(cameraObject);
}

}  // namespace
