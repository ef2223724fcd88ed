// The window backend against a real SDL window under Xvfb: events sent through SDL's queue become the
// engine's touches, keys, mouse and application calls; resizing and full screen scale the picture and
// never the logical screen; screenshots land as PNG files.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/sdl/window_rects.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine_gl/hidden_window.h"
#include "support/temp_folder.h"

namespace {

using engine::Color;
using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

constexpr int kWidth = 90;  // logical screen and first window size, pixels
constexpr int kHeight = 160;

// Writes down the application calls the scene's components get.
class AppCallRecorder : public engine::Component {
 public:
  static inline std::vector<std::string> calls;
  void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "unfocus"); }
  void OnApplicationQuit() override { calls.push_back("quit"); }
};

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
  return out;
}

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(DefaultSettings(), 5); }
  void TearDown() override {
    Close();
    engine::Application::Reset();
    engine::Input::Reset();
    engine::Display::Reset();
  }
  static engine::sdl::SdlSettings DefaultSettings() {
    engine::sdl::SdlSettings settings;
    settings.windowWidth = kWidth;
    settings.windowHeight = kHeight;
    settings.sound = false;
    return settings;
  }

  // Opens the window on a scene of a green screen with a red box in the middle, and runs `warmUp`
  // frames so that the window's own events (showing, exposing, the pointer entering) pass before the
  // test sends any.
  void Open(const engine::sdl::SdlSettings& settings, int warmUp) {
    Close();
    engine_gl_test::UseHeadlessScreen(kWidth, kHeight);
    engine::Application::Reset();
    engine::Input::Reset();
    engine::Display::Reset();
    m_scene = std::make_unique<engine::Scene>("Window");
    engine::Scene::SetActive(m_scene.get());
    m_backend = std::make_unique<engine::sdl::SdlBackend>(*m_scene, settings);
    ASSERT_TRUE(m_backend->Ok()) << "no window with OpenGL 3.3 under this display";
    m_window = m_backend->Window();

    auto* camObject = engine::GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    camera->backgroundColor = Color(0, 1, 0, 1);
    auto* box = engine::GameObject::Create("box");
    box->GetTransform()->SetPosition({0, 0, 5});
    auto* r = box->AddComponent<engine::MeshRenderer>();
    r->SetPrimitive(engine::PrimitiveType::Box, {1, 1, 1});
    auto m = engine::Material::Create("Unlit/Color", "red");
    m->SetColor("_Color", Color(1, 0, 0, 1));
    r->SetSharedMaterial(m);

    for (int i = 0; i < warmUp; ++i) m_backend->Step();
    AppCallRecorder::calls.clear();
    engine::GameObject::Create("recorder")->AddComponent<AppCallRecorder>();
  }
  void Close() {
    if (m_scene) m_scene->Clear();
    m_backend.reset();
    engine::Scene::SetActive(nullptr);
    m_scene.reset();
    m_window = nullptr;
  }

  // --- Events as SDL delivers them ---
  void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // Finger positions are 0..1 over the window, as SDL gives them.
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1.0f;
    e.tfinger.windowID = SDL_GetWindowID(m_window);
    Push(e);
  }
  void MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(m_window);
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  void MouseMotion(int x, int y, Uint32 buttons, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(m_window);
    e.motion.which = which;
    e.motion.state = buttons;
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
  }
  void Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(m_window);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    Push(e);
  }
  void WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(m_window);
    e.window.event = event;
    Push(e);
  }

  // Steps until the frame image has a size (the window system answers a resize a few events later).
  bool StepUntilFrameSize(int width, int height) {
    for (int i = 0; i < 120; ++i) {
      m_backend->Step();
      engine::RenderDevice* device = engine::ActiveRenderDevice();
      if (device->Width() == width && device->Height() == height) return true;
    }
    return false;
  }
  std::shared_ptr<engine::Texture> DrawFrame() {
    std::shared_ptr<engine::Texture> frame;
    engine::ScreenCapture::CaptureAtEndOfFrame([&](std::shared_ptr<engine::Texture> t) { frame = std::move(t); });
    m_backend->Step();
    return frame;
  }
  // A pixel of what the window shows (origin bottom left), from the buffer presented last: Mesa's
  // software GL under Xvfb keeps the back buffer's pixels after the swap.
  Color WindowPixel(int x, int y) {
    GLint previous = 0;
    glGetIntegerv(GL_READ_BUFFER, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    unsigned char p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    glReadBuffer(static_cast<GLenum>(previous));
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1);
  }
  static void ExpectColor(const Color& c, const Color& expected, const std::string& where) {
    EXPECT_NEAR(c.r, expected.r, 0.05f) << where;
    EXPECT_NEAR(c.g, expected.g, 0.05f) << where;
    EXPECT_NEAR(c.b, expected.b, 0.05f) << where;
  }
  static void ExpectTouch(int index, int fingerId, TouchPhase phase, Vector2 at) {
    ASSERT_LT(index, Input::TouchCount());
    const engine::Touch t = Input::GetTouch(index);
    EXPECT_EQ(t.fingerId, fingerId) << "touch " << index;
    EXPECT_EQ(t.phase, phase) << "touch " << index << " is " << engine::TouchPhaseName(t.phase);
    EXPECT_NEAR(t.position.x, at.x, 0.51f) << "touch " << index;
    EXPECT_NEAR(t.position.y, at.y, 0.51f) << "touch " << index;
  }

  std::unique_ptr<engine::Scene> m_scene;
  std::unique_ptr<engine::sdl::SdlBackend> m_backend;
  SDL_Window* m_window = nullptr;
};

TEST_F(SdlWindowTest, FingersBecomeOneTouchEachWithTheirPhasesAndNoMouseCopies) {
  // A finger goes down a quarter from the top; SDL's mouse copy of it (from the touch device) comes too.
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  MouseMotion(45, 40, 0, SDL_TOUCH_MOUSEID);
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 45, 40, SDL_TOUCH_MOUSEID);
  m_backend->Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  ExpectTouch(0, 1, TouchPhase::Began, {45, 120});
  EXPECT_FALSE(Input::GetMouseButton(0)) << "the mouse copy of a finger is no mouse press";
  ASSERT_NE(Input::FirstTouch(), nullptr);
  EXPECT_EQ(Input::FirstTouch()->fingerId, 1);

  m_backend->Step();
  ExpectTouch(0, 1, TouchPhase::Stationary, {45, 120});

  // It moves; a second finger goes down; a finger SDL made from the mouse is not a finger.
  Finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f);
  MouseMotion(54, 80, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERDOWN, 3, 0.1f, 0.9f);
  Finger(SDL_FINGERDOWN, 0, 0.3f, 0.3f, SDL_MOUSE_TOUCHID);
  m_backend->Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  ExpectTouch(0, 1, TouchPhase::Moved, {54, 80});
  EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 9, 0.51f);
  EXPECT_NEAR(Input::GetTouch(0).deltaPosition.y, -40, 0.51f);
  ExpectTouch(1, 2, TouchPhase::Began, {9, 16});

  // The first finger lifts (with its mouse copy); a move of a finger never seen is dropped.
  Finger(SDL_FINGERUP, 7, 0.6f, 0.5f);
  MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 54, 80, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f);
  Finger(SDL_FINGERUP, 0, 0.3f, 0.3f, SDL_MOUSE_TOUCHID);
  m_backend->Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  ExpectTouch(0, 1, TouchPhase::Ended, {54, 80});
  ExpectTouch(1, 2, TouchPhase::Stationary, {9, 16});

  m_backend->Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::FirstTouch()->fingerId, 2) << "the finger down longest is the first touch now";

  // The same SDL finger going down again later is a new touch.
  Finger(SDL_FINGERUP, 3, 0.1f, 0.9f);
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  m_backend->Step();
  ASSERT_EQ(Input::TouchCount(), 2);
  ExpectTouch(0, 2, TouchPhase::Ended, {9, 16});
  ExpectTouch(1, 3, TouchPhase::Began, {45, 80});

  // A tap quicker than a frame: down in one frame, ended in the next.
  Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  m_backend->Step();
  m_backend->Step();
  ASSERT_EQ(Input::TouchCount(), 0);
  Finger(SDL_FINGERDOWN, 4, 0.25f, 0.75f);
  Finger(SDL_FINGERUP, 4, 0.25f, 0.75f);
  m_backend->Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  ExpectTouch(0, 4, TouchPhase::Began, {22.5f, 40});
  m_backend->Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  ExpectTouch(0, 4, TouchPhase::Ended, {22.5f, 40});
  m_backend->Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(SdlWindowTest, TheLeftMouseButtonIsTouchZeroAndTheOthersOnlyButtons) {
  MouseMotion(30, 40, 0);
  m_backend->Step();
  EXPECT_EQ(Input::TouchCount(), 0) << "moving without a button touches nothing";
  EXPECT_NEAR(Input::MousePosition().x, 30, 0.51f);
  EXPECT_NEAR(Input::MousePosition().y, 120, 0.51f);

  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40);
  m_backend->Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  ASSERT_EQ(Input::TouchCount(), 1);
  ExpectTouch(0, 0, TouchPhase::Began, {30, 120});

  MouseMotion(60, 150, SDL_BUTTON_LMASK);
  m_backend->Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  ExpectTouch(0, 0, TouchPhase::Moved, {60, 10});
  EXPECT_TRUE(Input::GetMouseButton(0));

  MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 60, 150);
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 60, 150);
  m_backend->Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  ASSERT_EQ(Input::TouchCount(), 1);
  ExpectTouch(0, 0, TouchPhase::Ended, {60, 10});

  MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 60, 150);
  m_backend->Step();
  EXPECT_EQ(Input::TouchCount(), 0) << "the right button makes no touch";
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

TEST_F(SdlWindowTest, EscapeIsTheBackKeyAndRepeatsAreNotPresses) {
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  m_backend->Step();
  EXPECT_TRUE(Input::BackKeyDown());
  EXPECT_TRUE(Input::GetKey(engine::KeyCode::Back));

  Key(SDL_KEYDOWN, SDLK_ESCAPE, true);
  m_backend->Step();
  EXPECT_FALSE(Input::BackKeyDown()) << "a held key's repeat is no new press";
  EXPECT_TRUE(Input::GetKey(engine::KeyCode::Back));

  Key(SDL_KEYUP, SDLK_ESCAPE);
  Key(SDL_KEYDOWN, SDLK_SPACE);
  m_backend->Step();
  EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Back));
  EXPECT_FALSE(Input::GetKey(engine::KeyCode::Back));
  EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Space));
  EXPECT_FALSE(engine::Application::QuitRequested()) << "the back key is the game's, not a quit";
}

TEST_F(SdlWindowTest, FocusMinimisingAndClosingReachTheApplication) {
  struct Case {
    std::vector<Uint8> events;
    const char* calls;
    bool focused, paused;
  };
  const Case cases[] = {
      {{SDL_WINDOWEVENT_FOCUS_LOST}, "unfocus", false, false},
      {{SDL_WINDOWEVENT_FOCUS_LOST}, "", false, false},  // once lost, lost
      {{SDL_WINDOWEVENT_MINIMIZED}, "pause", false, true},
      {{SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}, "resume focus", true, false},
      {{SDL_WINDOWEVENT_RESTORED}, "", true, false},  // restored from maximised: nothing was paused
  };
  for (const Case& c : cases) {
    AppCallRecorder::calls.clear();
    for (Uint8 e : c.events) WindowEvent(e);
    m_backend->Step();
    EXPECT_EQ(Joined(AppCallRecorder::calls), c.calls);
    EXPECT_EQ(engine::Application::IsFocused(), c.focused) << c.calls;
    EXPECT_EQ(engine::Application::IsPaused(), c.paused) << c.calls;
  }

  // Closing the window ends the run after that frame, with one quit call.
  AppCallRecorder::calls.clear();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_EQ(m_backend->Run(), 1u);
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_EQ(Joined(AppCallRecorder::calls), "quit");
}

TEST_F(SdlWindowTest, ResizingScalesThePictureAndNeverTheLogicalScreen) {
  struct Case {
    int windowW, windowH;
    float renderScale;
    int frameW, frameH;  // the frame image: the logical shape fitted into the window, times the scale
  };
  const Case cases[] = {
      {180, 320, 1.0f, 180, 320},
      {360, 320, 1.0f, 180, 320},  // wider than 9:16: bars left and right
      {180, 480, 1.0f, 180, 320},  // taller: bars above and below
      {180, 320, 0.5f, 90, 160},
  };
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.windowW) + "x" + std::to_string(c.windowH) + " at " +
                             std::to_string(c.renderScale);
    engine::Display::SetRenderScale(c.renderScale);
    SDL_SetWindowSize(m_window, c.windowW, c.windowH);
    ASSERT_TRUE(StepUntilFrameSize(c.frameW, c.frameH)) << name << ": the frame image is "
        << engine::ActiveRenderDevice()->Width() << "x" << engine::ActiveRenderDevice()->Height();
    EXPECT_EQ(engine::Device::ScreenWidth(), kWidth) << name;
    EXPECT_EQ(engine::Device::ScreenHeight(), kHeight) << name;
    auto frame = DrawFrame();
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_EQ(frame->Width(), c.frameW) << name;
    EXPECT_EQ(frame->Height(), c.frameH) << name;
    ExpectColor(frame->GetPixel(c.frameW / 2, c.frameH / 2), Color(1, 0, 0, 1), name + ": frame centre");
    ExpectColor(frame->GetPixel(2, 2), Color(0, 1, 0, 1), name + ": frame corner");

    // What the window shows: the picture in the fitted area, black bars beside it.
    const int fitW = c.frameW * 1.0f / c.renderScale + 0.5f, fitH = c.frameH * 1.0f / c.renderScale + 0.5f;
    const int x0 = (c.windowW - fitW) / 2, y0 = (c.windowH - fitH) / 2;
    ExpectColor(WindowPixel(c.windowW / 2, c.windowH / 2), Color(1, 0, 0, 1), name + ": window centre");
    ExpectColor(WindowPixel(x0 + 2, y0 + 2), Color(0, 1, 0, 1), name + ": picture corner");
    if (x0 > 2) ExpectColor(WindowPixel(x0 / 2, c.windowH / 2), Color(0, 0, 0, 1), name + ": side bar");
    if (y0 > 2) ExpectColor(WindowPixel(c.windowW / 2, y0 / 2), Color(0, 0, 0, 1), name + ": bar below");

    // Positions in the window map into the logical screen, whatever its size and bars.
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x0 + fitW / 4, c.windowH - y0 - fitH / 4);
    Finger(SDL_FINGERDOWN, 5, (x0 + fitW * 0.75f) / c.windowW, (y0 + fitH * 0.5f) / c.windowH);
    m_backend->Step();
    ASSERT_EQ(Input::TouchCount(), 2) << name;
    ExpectTouch(0, 0, TouchPhase::Began, {kWidth / 4.0f, kHeight / 4.0f});
    EXPECT_NEAR(Input::MousePosition().x, kWidth / 4.0f, 0.51f) << name;
    EXPECT_NEAR(Input::GetTouch(1).position.x, kWidth * 0.75f, 0.51f) << name;
    EXPECT_NEAR(Input::GetTouch(1).position.y, kHeight * 0.5f, 0.51f) << name;
    MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0);
    Finger(SDL_FINGERUP, 5, 0, 0);
    m_backend->Step();
    m_backend->Step();
    EXPECT_EQ(Input::TouchCount(), 0) << name;
  }
}

TEST_F(SdlWindowTest, F11SwitchesFullScreenAndBack) {
  Key(SDL_KEYDOWN, SDLK_F11);
  Key(SDL_KEYUP, SDLK_F11);
  m_backend->Step();
  EXPECT_NE(SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  // The frame takes the size the window system really gave the window: the whole screen where a window
  // manager carries the request out; on a bare X server nobody does, and the window keeps its size.
  int realW = 0, realH = 0;
  ASSERT_TRUE(engine::sdl::WindowSystemSize(m_window, realW, realH));
  // The logical shape fitted into that size.
  int fitW = realW, fitH = realW * kHeight / kWidth;
  if (fitH > realH) {
    fitH = realH;
    fitW = realH * kWidth / kHeight;
  }
  ASSERT_TRUE(StepUntilFrameSize(fitW, fitH)) << "the frame image is " << engine::ActiveRenderDevice()->Width() << "x"
                                              << engine::ActiveRenderDevice()->Height();
  EXPECT_NE(SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  EXPECT_EQ(engine::Device::ScreenWidth(), kWidth);
  EXPECT_EQ(engine::Device::ScreenHeight(), kHeight);
  auto frame = DrawFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->Width(), fitW);
  ExpectColor(frame->GetPixel(fitW / 2, fitH / 2), Color(1, 0, 0, 1), "full screen centre");
  // A tap in the middle of the screen is the middle of the logical screen.
  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  m_backend->Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  ExpectTouch(0, 1, TouchPhase::Began, {kWidth / 2.0f, kHeight / 2.0f});

  Key(SDL_KEYDOWN, SDLK_F11);
  EXPECT_TRUE(StepUntilFrameSize(kWidth, kHeight)) << "back in the window, the frame image is "
      << engine::ActiveRenderDevice()->Width() << "x" << engine::ActiveRenderDevice()->Height();
  EXPECT_EQ(SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  int w = 0, h = 0;
  SDL_GetWindowSize(m_window, &w, &h);
  EXPECT_EQ(w, kWidth) << "the window has its size from before full screen";
  EXPECT_EQ(h, kHeight);
}

TEST_F(SdlWindowTest, TheScreenSleepSwitchReachesTheWindowAtTheNextFrame) {
  engine::Display::SetScreenSleepAllowed(true);
  m_backend->Step();
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  engine::Display::SetScreenSleepAllowed(false);
  m_backend->Step();
  EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "the screen stays awake while the game runs";
  // (Vertical sync is not looked at: Xvfb's software GL has no swap control.)
}

// Reads a PNG file into a texture (null when it is not one).
std::shared_ptr<engine::Texture> ReadPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return engine::Texture::FromEncoded(bytes.str(), file.filename().string());
}

TEST_F(SdlWindowTest, F12WritesTheFrameAsAPngBesideTheGame) {
  testing_support::TempFolder folder("tr-window");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  Key(SDL_KEYDOWN, SDLK_F12);
  Key(SDL_KEYDOWN, SDLK_F12, true);  // held down: still one picture
  m_backend->Step();
  std::filesystem::current_path(before);
  std::vector<std::filesystem::path> shots;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) shots.push_back(entry.path());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0].filename().string().rfind("tilerunner-", 0), 0u) << shots[0];
  EXPECT_EQ(shots[0].extension(), ".png");
  auto shot = ReadPng(shots[0]);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->Width(), kWidth);
  EXPECT_EQ(shot->Height(), kHeight);
  ExpectColor(shot->GetPixel(kWidth / 2, kHeight / 2), Color(1, 0, 0, 1), "screenshot centre");
  ExpectColor(shot->GetPixel(1, 1), Color(0, 1, 0, 1), "screenshot corner");
}

// A screenshot file asked for at start-up: after a given frame, after the last of a counted run, or
// after the last frame of a run that ends when the window closes; none when the run ends before the
// frame asked for.
TEST_F(SdlWindowTest, AStartUpScreenshotIsWrittenAfterTheFrameAskedForOrTheLast) {
  struct Case {
    int64_t frames, screenshotFrame;
    bool closeWindow, written;
  };
  const Case cases[] = {
      {8, -1, false, true}, {20, 7, false, true}, {-1, -1, true, true}, {-1, 50, true, false}};
  testing_support::TempFolder folder("tr-shot");
  const std::filesystem::path file = folder.Path() / "shot.png";
  for (const Case& c : cases) {
    const std::string name = std::to_string(c.frames) + " frames, shot at " + std::to_string(c.screenshotFrame);
    engine::sdl::SdlSettings settings = DefaultSettings();
    settings.screenshotFile = file.string();
    settings.frames = c.frames;
    settings.screenshotFrame = c.screenshotFrame;
    std::filesystem::remove(file);
    Open(settings, 0);
    if (c.closeWindow) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      Push(quit);
    }
    const uint64_t ran = m_backend->Run();
    EXPECT_EQ(ran, c.closeWindow ? 1u : static_cast<uint64_t>(c.frames)) << name;
    ASSERT_EQ(std::filesystem::exists(file), c.written) << name;
    if (!c.written) continue;
    auto shot = ReadPng(file);
    ASSERT_NE(shot, nullptr) << name;
    EXPECT_EQ(shot->Width(), kWidth) << name;
    ExpectColor(shot->GetPixel(kWidth / 2, kHeight / 2), Color(1, 0, 0, 1), name);
  }
}

}  // namespace

TEST_F(SdlWindowTest, TouchesHeldWhenTheWindowLosesFocusOrIsMinimisedAreCancelled) {
  for (Uint8 away : {Uint8{SDL_WINDOWEVENT_FOCUS_LOST}, Uint8{SDL_WINDOWEVENT_MINIMIZED}}) {
    SCOPED_TRACE(away == SDL_WINDOWEVENT_FOCUS_LOST ? "focus lost" : "minimised");
    Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    m_backend->Step();
    ASSERT_EQ(Input::TouchCount(), 2);

    WindowEvent(away);
    m_backend->Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Cancelled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Cancelled);

    // The lifts that come after the player returns belong to no touch any more.
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    MouseMotion(20, 20, SDL_BUTTON_LMASK);
    MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 20);
    m_backend->Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    m_backend->Step();
    EXPECT_EQ(Input::TouchCount(), 0);
  }
}

TEST_F(SdlWindowTest, WithoutRunningInTheBackgroundNoFrameRunsWhileTheWindowIsOutOfFocus) {
  struct Case {
    bool runInBackground;
    bool framesWhileAway;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.runInBackground ? "running in the background" : "stopping in the background");
    engine::Application::SetRunInBackground(c.runInBackground);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    m_backend->Step();
    EXPECT_EQ(Joined(AppCallRecorder::calls), "unfocus") << "the focus call comes whether frames run or not";
    const uint64_t away = engine::Time::FrameCount();
    for (int i = 0; i < 3; ++i) m_backend->Step();
    EXPECT_EQ(engine::Time::FrameCount() > away, c.framesWhileAway);

    AppCallRecorder::calls.clear();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    const uint64_t back = engine::Time::FrameCount();
    m_backend->Step();
    EXPECT_EQ(engine::Time::FrameCount(), back + 1);
    EXPECT_EQ(Joined(AppCallRecorder::calls), "focus");
    AppCallRecorder::calls.clear();
  }
}

// A window with a set frame time moves the game by that much a frame however long the frame took on the wall
// clock; without one, a frame held up moves the game by the time it was held.
TEST_F(SdlWindowTest, ASetFrameTimeMovesTheGameTheSameWhateverTheWallClockDid) {
  for (const float frameTime : {1.0f / 60.0f, 0.0f}) {
    SCOPED_TRACE(frameTime > 0.0f ? "a set frame time" : "the wall clock");
    engine::sdl::SdlSettings settings = DefaultSettings();
    settings.frameTime = frameTime;
    Open(settings, 2);
    const double before = engine::Time::UnscaledTime();
    SDL_Delay(100);  // a frame held up on a busy machine
    m_backend->Step();
    const double moved = engine::Time::UnscaledTime() - before;
    if (frameTime > 0.0f) {
      EXPECT_NEAR(moved, frameTime, 1e-6);
    } else {
      EXPECT_GE(moved, 0.09);
    }
  }
}
