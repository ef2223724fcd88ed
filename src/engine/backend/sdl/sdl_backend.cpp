#include "engine/backend/sdl/sdl_backend.h"

#include <fmt/format.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/application.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/backend/sdl/screenshot_name.h"
#include "engine/backend/sdl/video_driver.h"
#include "engine/backend/sdl/window_rects.h"
#include "engine/backend/sdl/window_size.h"
#include "engine/backend/sdl/gl_device.h"
#include "engine/backend/sdl/openal_device.h"
#include "engine/backend/sdl/sdl_text.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/platform/desktop_link_opener.h"
#include "engine/platform/url_opener.h"
#include "engine/render/display.h"
#include "engine/render/frame_recorder.h"
#include "engine/render/render_pipeline.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_renderer.h"
#include "engine/render/screen_capture.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/time/frame_pacer.h"

namespace engine::sdl {

namespace {

bool KeyOf(SDL_Keycode sym, KeyCode& key) {
  switch (sym) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: key = KeyCode::Back; return true;
    case SDLK_SPACE: key = KeyCode::Space; return true;
    case SDLK_RETURN: key = KeyCode::Return; return true;
    case SDLK_LEFT: key = KeyCode::Left; return true;
    case SDLK_RIGHT: key = KeyCode::Right; return true;
    case SDLK_UP: key = KeyCode::Up; return true;
    case SDLK_DOWN: key = KeyCode::Down; return true;
    default: return false;
  }
}

// F12's file: the local time to the millisecond, and a counter when that name is taken (presses in one
// millisecond, or a clock set back), so no press overwrites an earlier picture.
std::string ScreenshotName() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  char stamp[64];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&seconds));
  return ScreenshotFileName(stamp, static_cast<int>(millis),
                            [](const std::string& name) { return std::filesystem::exists(name); });
}

}  // namespace

void InstallDesktopServices() {
  InstallSndfileDecoder();
  // The link opener has already refused everything but https.
#ifdef __linux__
  // SDL's own opener reports success whatever xdg-open answers, so a desktop without a browser would look
  // as if it had opened the link; the desktop opener reads the answer.
  UrlOpener::SetHandler([](const std::string& url) {
    const DesktopOpenResult result = DesktopLinkOpener::Open(url);
    if (!result.opened) LogWarning(fmt::format("LINK: {0}", result.why));
    return result.opened;
  });
#else
  UrlOpener::SetHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
#endif
}

struct SdlBackend::Impl : InputSource {
  SdlSettings settings;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<GlDevice> device;
  std::unique_ptr<FrameRecorder> recorder;  // settings.reuseStillFrames: keeps a still picture without drawing it
  bool drawn = true;                        // the last frame run drew a picture to present
  std::vector<InputEvent> pending;
  InputSource* script = nullptr;
  std::map<SDL_FingerID, int> fingers;
  int nextFinger = 1;
  bool mouseTouch = false;  // the left button holds touch 0
  int displayVersion = -1;
  bool fullscreen = false;
  uint64_t runStart = 0;  // frames run before Run started
  bool screenshotTaken = false;  // the start-up screenshot (settings.screenshotFile) is asked for
  bool screenshotWritten = false;  // and its file was written
  int windowedWidth = 1, windowedHeight = 1;  // the window's size before full screen
  Vector4 fit{0, 0, 1, 1};
  int drawableWidth = 1, drawableHeight = 1;
  int windowWidth = 1, windowHeight = 1;  // the window's size in the units of its events' positions
  double lastTime = 0.0;
  FramePacer pacer;

  void Collect(uint64_t frame, std::vector<InputEvent>& out) override {
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
    if (script) script->Collect(frame, out);
  }
  bool QuitRequested() const override { return script && script->QuitRequested(); }

  // The logical screen's shape fitted into the drawable.
  // A window that loses focus or is minimised sees no more lifts: every touch held then is cancelled,
  // so no button stays pressed and no drag goes on when the player comes back.
  void CancelTouches() {
    for (const auto& [finger, id] : fingers) pending.push_back(InputEvent::TouchCancel(id));
    fingers.clear();
    if (mouseTouch) pending.push_back(InputEvent::TouchCancel(0));
    mouseTouch = false;
  }

  // The drawable's size: the window system's own where it can be asked (window_rects.h), else SDL's; and
  // the size in the units of the window's mouse and touch positions.
  void MeasureWindow() {
    if (WindowSystemSize(window, drawableWidth, drawableHeight)) {
      // X reports events in the window's pixels, which are the drawable's.
      windowWidth = drawableWidth;
      windowHeight = drawableHeight;
      return;
    }
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  }
  // Whether the window's size is no longer the one the frame is laid out for.
  bool SizeChanged() const {
    int w = 0, h = 0;
    return WindowSystemSize(window, w, h) && (w != drawableWidth || h != drawableHeight);
  }

  void Layout() {
    if (recorder) recorder->Invalidate();
    MeasureWindow();
    device->SetWindowSize(drawableWidth, drawableHeight);
    const float logicalAspect = static_cast<float>(Device::ScreenWidth()) / std::max(1, Device::ScreenHeight());
    float w = static_cast<float>(drawableWidth), h = w / logicalAspect;
    if (h > drawableHeight) {
      h = static_cast<float>(drawableHeight);
      w = h * logicalAspect;
    }
    fit = Vector4((drawableWidth - w) * 0.5f, (drawableHeight - h) * 0.5f, w, h);
    const float scale = Display::RenderScale();
    device->SetFrameSize(std::max(1, static_cast<int>(w * scale)), std::max(1, static_cast<int>(h * scale)));
  }

  // Window pixels (origin top left) to the logical screen (origin bottom left).
  Vector2 ToLogical(float wx, float wy) const {
    const int ww = windowWidth, wh = windowHeight;
    const float px = wx * drawableWidth / std::max(1, ww), py = (wh - wy) * drawableHeight / std::max(1, wh);
    return Vector2((px - fit.x) / fit.z * Device::ScreenWidth(), (py - fit.y) / fit.w * Device::ScreenHeight());
  }

  // F11: the whole screen, and back to the window's size before it. Without a window manager nothing
  // gives the window its old size back, so the backend does.
  void ToggleFullscreen() {
    fullscreen = !fullscreen;
    if (fullscreen) SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen) SDL_SetWindowSize(window, windowedWidth, windowedHeight);
    Layout();
  }

  void ApplyDisplay() {
    if (displayVersion == Display::Version()) return;
    displayVersion = Display::Version();
    if (SDL_GL_SetSwapInterval(Display::VSyncCount()) != 0 && Display::VSyncCount() != 0) SDL_GL_SetSwapInterval(1);
    if (Display::ScreenSleepAllowed()) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
    Layout();
  }
};

namespace {
std::string_view RequestedVideoDriver() {
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  return requested ? requested : "";
}

// Unless the user names a driver, SDL is offered only the drivers that show a window, so that it never falls
// back to its offscreen or dummy one (an invisible window) when the display does not answer at once.
void OfferOnlyDisplayDrivers() {
  if (RequestedVideoDriver().empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM");
}

// Starts SDL's video, asking a few times: a display server that is there but busy (one starting several
// programs at once, or one whose last client is still closing) can refuse a connection that it takes a moment
// later. A display that is not there at all costs half a second before the game runs without a window.
int InitVideo(Uint32 flags) {
  constexpr int kTries = 6;
  int result = -1;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (attempt > 0) SDL_Delay(100);
    result = flags == SDL_INIT_VIDEO ? SDL_InitSubSystem(SDL_INIT_VIDEO) : SDL_Init(flags);
    if (result == 0) break;
  }
  return result;
}
}  // namespace

// A display is there when DISPLAY or WAYLAND_DISPLAY is set (or a driver is asked for by name) and SDL's video
// starts on a driver that shows a window (video_driver.h).
bool SdlBackend::DisplayAvailable() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A driver asked for by name needs no display variable (the offscreen driver renders without one).
  if (!((display && *display) || (wayland && *wayland)) && RequestedVideoDriver().empty()) return false;
  OfferOnlyDisplayDrivers();
  const bool started = InitVideo(SDL_INIT_VIDEO) == 0;
  const char* driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
  const bool shows = started && ShowsWindows(driver ? driver : "", RequestedVideoDriver());
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The question is answered; the window itself starts on whatever driver SDL finds then.
  if (RequestedVideoDriver().empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  return shows;
}

SdlBackend::SdlBackend(Scene& scene, SdlSettings settings) : m_impl(std::make_unique<Impl>()), m_loop(scene) {
  Impl& d = *m_impl;
  d.settings = std::move(settings);
  // Each kind of input is taken once: no mouse made from touches, no touches made from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (InitVideo(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogError(fmt::format("SDLB: ERROR: SDL does not start: {0}", SDL_GetError()));
    return;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (d.settings.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (d.settings.windowWidth <= 0 || d.settings.windowHeight <= 0) {
    // The first display is where a centred window opens.
    SDL_Rect usable{}, screen{};
    const int usableHeight = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? usable.h : 0;
    const int screenHeight = SDL_GetDisplayBounds(0, &screen) == 0 ? screen.h : 0;
    const WindowSize size = WindowSizeForScreen(usableHeight, screenHeight);
    d.settings.windowWidth = size.width;
    d.settings.windowHeight = size.height;
  }
  d.window = SDL_CreateWindow(d.settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              d.settings.windowWidth, d.settings.windowHeight, flags);
  if (!d.window) {
    LogError(fmt::format("SDLB: ERROR: the window cannot be opened: {0}", SDL_GetError()));
    return;
  }
  d.context = SDL_GL_CreateContext(d.window);
  if (!d.context) {
    LogError(fmt::format("SDLB: ERROR: no OpenGL 3.3 core context: {0}", SDL_GetError()));
    return;
  }
  SDL_GL_MakeCurrent(d.window, d.context);
  LogInfo(fmt::format("SDLB: OpenGL {0} on {1}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                      reinterpret_cast<const char*>(glGetString(GL_RENDERER))));
  d.device = std::make_unique<GlDevice>();
  if (d.settings.reuseStillFrames) d.recorder = std::make_unique<FrameRecorder>(*d.device, d.device.get());
  SetActiveRenderDevice(d.device.get());
  InstallDesktopServices();
  if (InitText()) {
    TextMesh::SetRasterizer([](const std::string& text, int size) { return RenderText(text, size, Color(1, 1, 1, 1)); });
  }
  bool heard = false;
  if (d.settings.sound) {
    if (auto audio = OpenOpenAlDevice()) {
      SetAudioDevice(std::move(audio));
      heard = true;
    }
  }
  // Without a sound device no clip is heard: clips keep only their length (read from the stream's headers,
  // as without a window) instead of decoded samples that nothing plays (a world's track is 8-16 MB).
  if (!heard) AudioClip::SetDecoder(nullptr);
  d.ApplyDisplay();
  m_loop.SetInputSource(&d);
  m_loop.SetDrawHook([this] {
    Impl& impl = *m_impl;
    const uint64_t frame = m_loop.FramesRun() + 1;
    // The start-up screenshot: after the frame asked for, or after the last frame of the run, which is
    // the last of a counted run or the one in which quitting was asked for (closing the window, the game
    // or its input script).
    if (!impl.settings.screenshotFile.empty() && !impl.screenshotTaken) {
      const bool last = (impl.settings.frames >= 0 && frame == impl.runStart + static_cast<uint64_t>(impl.settings.frames)) ||
                        Application::QuitRequested() || (impl.script && impl.script->QuitRequested());
      if (impl.settings.screenshotFrame >= 0 ? static_cast<int64_t>(frame) == impl.settings.screenshotFrame : last) {
        ScreenCapture::CaptureToFile(impl.settings.screenshotFile, [&impl](bool written) { impl.screenshotWritten = written; });
        impl.screenshotTaken = true;
      }
    }
    RenderDevice* target = impl.recorder ? static_cast<RenderDevice*>(impl.recorder.get()) : impl.device.get();
    // A drawing that fails half way leaves the window's picture unknown: the next frame is drawn whole.
    struct Unfinished {
      FrameRecorder* recorder;
      ~Unfinished() {
        if (recorder) recorder->Invalidate();
      }
    } unfinished{impl.recorder.get()};
    RenderPipeline::RenderFrame(target, false);
    UIRenderer::Draw(target);  // the widget toolkit's batches over the 3D frame
    RenderPipeline::FinishFrame(target);
    impl.drawn = impl.recorder ? impl.recorder->EndFrame() : true;
    unfinished.recorder = nullptr;
  });
  d.lastTime = Clock::Current().RealTime();
  m_ok = true;
}

SdlBackend::~SdlBackend() {
  Impl& d = *m_impl;
  if (ActiveRenderDevice() == d.device.get()) SetActiveRenderDevice(nullptr);
  TextMesh::SetRasterizer(nullptr);
  ShutdownText();
  // GL objects kept by meshes and textures die with the context; their handles are dropped unused.
  d.device.reset();
  if (d.context) SDL_GL_DeleteContext(d.context);
  if (d.window) SDL_DestroyWindow(d.window);
  SDL_Quit();
}

SDL_Window* SdlBackend::Window() const { return m_impl->window; }

void SdlBackend::Step() {
  Impl& d = *m_impl;
  d.script = m_script;
  // One event of the window system into the engine's input and application calls.
  auto handle = [&](const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        Application::Quit();
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: m_loop.Focus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            d.CancelTouches();
            m_loop.Focus(false);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            d.CancelTouches();
            m_loop.Pause(true);
            break;
          case SDL_WINDOWEVENT_RESTORED: m_loop.Pause(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: d.Layout(); break;
          case SDL_WINDOWEVENT_EXPOSED:
            if (d.recorder) d.recorder->Invalidate();
            break;
          default: break;
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) {
          d.ToggleFullscreen();
          break;
        }
        if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F12) {
          ScreenCapture::CaptureToFile(ScreenshotName());
          break;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE) {
          if (UIInput* field = UIInput::Selected()) field->Backspace();
          break;
        }
        KeyCode key;
        if (e.key.repeat || !KeyOf(e.key.keysym.sym, key)) break;
        d.pending.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
        break;
      }
      case SDL_TEXTINPUT:
        // Typed text goes to the widget toolkit's selected input field.
        if (UIInput* field = UIInput::Selected()) field->Insert(e.text.text);
        break;
      case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        const Vector2 p = d.ToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        d.pending.push_back(InputEvent::MouseMove(p));
        if (d.mouseTouch && (e.motion.state & SDL_BUTTON_LMASK)) d.pending.push_back(InputEvent::TouchMove(0, p));
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        const Vector2 p = d.ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        d.pending.push_back(down ? InputEvent::MouseDown(button, p) : InputEvent::MouseUp(button, p));
        if (button == 0 && down != d.mouseTouch) {
          d.mouseTouch = down;
          d.pending.push_back(down ? InputEvent::TouchDown(0, p) : InputEvent::TouchUp(0, p));
        }
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Fingers SDL makes from the mouse (where its hint allows it) are the mouse's copies.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const Vector2 p = d.ToLogical(e.tfinger.x * d.windowWidth, e.tfinger.y * d.windowHeight);
        int id;
        if (e.type == SDL_FINGERDOWN) {
          id = d.nextFinger++;
          d.fingers[e.tfinger.fingerId] = id;
          d.pending.push_back(InputEvent::TouchDown(id, p));
        } else {
          auto it = d.fingers.find(e.tfinger.fingerId);
          if (it == d.fingers.end()) break;
          id = it->second;
          if (e.type == SDL_FINGERMOTION) {
            d.pending.push_back(InputEvent::TouchMove(id, p));
          } else {
            d.pending.push_back(InputEvent::TouchUp(id, p));
            d.fingers.erase(it);
          }
        }
        break;
      }
      default:
        break;
    }
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  // The input's own end (its script's quit, or the program's end signals) is heard in the background too,
  // where no frame runs to hear it.
  if (d.script && d.script->QuitRequested()) Application::Quit();
  if (!Application::IsFocused() && !Application::RunInBackground() && !Application::QuitRequested()) {
    // Left in the background: no frame runs; sleep until the window system has news (at most 0.1 s)
    // and let the first frame back count only its own time.
    if (SDL_WaitEventTimeout(&e, 100)) handle(e);
    d.lastTime = Clock::Current().RealTime();
    return;
  }
  d.ApplyDisplay();
  // A size the window took without an event SDL passes on (a full-screen request carried out or left
  // undone by the window manager, an outside resize not yet reported) is laid out before the frame.
  if (d.SizeChanged()) d.Layout();
  const double now = Clock::Current().RealTime();
  const float dt =
      d.settings.frameTime > 0.0f ? d.settings.frameTime : static_cast<float>(std::max(0.0, now - d.lastTime));
  d.lastTime = now;
  d.drawn = true;
  m_loop.RunFrame(dt);
  // A frame that showed what the window shows already was not drawn: the window keeps its picture.
  if (d.drawn) {
    // The window may have changed size while the frame was drawn: the device then shows it by a swap,
    // which never reaches past the window, and the next frame is laid out for the new size.
    int w = d.drawableWidth, h = d.drawableHeight;
    if (!WindowSystemSize(d.window, w, h)) w = d.drawableWidth, h = d.drawableHeight;
    d.device->Present(w, h, d.fit);
    if (!d.device->PresentedInPlace()) SDL_GL_SwapWindow(d.window);
  }
  if (d.settings.uncapped) return;
  // At most the target frame rate (60 when none is set), whatever vertical sync does.
  const int target = Display::TargetFrameRate() > 0 ? std::min(Display::TargetFrameRate(), 60) : 60;
  const double wait = d.pacer.WaitAfterFrame(Clock::Current().RealTime(), 1.0 / target);
  if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

FrameRecorder* SdlBackend::Recorder() const { return m_impl ? m_impl->recorder.get() : nullptr; }

bool SdlBackend::ScreenshotWritten() const { return m_impl && m_impl->screenshotWritten; }

uint64_t SdlBackend::Run() {
  if (!m_ok) return 0;
  const uint64_t start = m_loop.FramesRun();
  m_impl->runStart = start;
  while (!Application::QuitRequested()) {
    if (m_impl->settings.frames >= 0 && m_loop.FramesRun() - start >= static_cast<uint64_t>(m_impl->settings.frames)) break;
    Step();
  }
  Impl& d = *m_impl;
  if (!d.settings.screenshotFile.empty() && !d.screenshotTaken) {
    // Quitting was asked for after the frame was drawn, or the frame asked for never came.
    LogWarning(fmt::format("SDLB: the run ended after frame {0} before its screenshot was taken, so none is written to {1}",
                           m_loop.FramesRun(), d.settings.screenshotFile));
    d.screenshotTaken = true;
  }
  m_loop.Quit();
  return m_loop.FramesRun() - start;
}

}  // namespace engine::sdl
