#include "engine/backend/sdl/gl_device.h"

#include <fmt/format.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/sdl/sdl_text.h"
#include "engine/backend/sdl/window_rects.h"
#include "engine/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/quad_texels.h"
#include "engine/render/vertex_placement.h"
#include "engine/time/time.h"

namespace engine::sdl {

namespace {

// A vertex holds its position and, where the mesh has them, its normal, uv and colour, in that order. An
// attribute a mesh lacks is not stored: its shaders read the attribute's constant value instead, which is
// what a stored default would have been (normal (0, 1, 0), uv (0, 0), colour white).
constexpr int kPositionFloats = 3, kNormalFloats = 3, kUvFloats = 2, kColourFloats = 4;
// The texture unit that holds "_CameraDepthTexture" for every program; material textures count up from 0.
constexpr int kDepthUnit = 15;

// GPU objects kept on meshes, textures and shaders can outlive the context (shared primitives live for the
// process). Each remembers the context it was made in and is only deleted, or used, while that one lives.
uint64_t g_context = 0;
bool g_contextAlive = false;
bool Live(uint64_t context) { return g_contextAlive && context == g_context; }

struct GlMesh final : Mesh::GpuData {
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint64_t version = 0;
  GLsizei indexCount = 0;
  // Indices are sent as 16 bits where every vertex can be named so, as 32 otherwise.
  GLenum indexType = GL_UNSIGNED_INT;
  GLsizei indexBytes = 4;
  uint64_t context = g_context;
  ~GlMesh() override {
    if (!Live(context)) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
  }
};

// Which 8 x 8 blocks of a clamped texture hold a single colour whose channels are each 0 or 255 (the
// white of a panel, the clear space of a text atlas): a quad that samples only such texels of one colour
// shows that colour exactly, so it can be drawn without sampling (a software renderer's costliest work).
struct PlainBlocks {
  static constexpr int kSize = 8;
  static constexpr uint32_t kMixed = 0x01010101u;  // no block colour has a channel of 1
  int columns = 0, rows = 0;                       // 0: none known (every quad samples)
  std::vector<uint32_t> colour;

  void Clear() {
    columns = rows = 0;
    colour.clear();
  }
  // Blocks from pixels (bottom row first, RGBA), for the whole texture or the blocks over a rectangle.
  void Build(const uint8_t* pixels, int width, int height) {
    columns = (width + kSize - 1) / kSize;
    rows = (height + kSize - 1) / kSize;
    colour.assign(static_cast<size_t>(columns) * rows, kMixed);
    Refresh(pixels, width, height, 0, 0, width, height);
  }
  void Refresh(const uint8_t* pixels, int width, int height, int x, int y, int w, int h) {
    if (columns == 0) return;
    const int bx1 = std::min(columns - 1, (x + w - 1) / kSize), by1 = std::min(rows - 1, (y + h - 1) / kSize);
    for (int by = std::max(0, y / kSize); by <= by1; ++by) {
      for (int bx = std::max(0, x / kSize); bx <= bx1; ++bx) {
        const int x0 = bx * kSize, y0 = by * kSize;
        const int x1 = std::min(width, x0 + kSize), y1 = std::min(height, y0 + kSize);
        uint32_t first;
        std::memcpy(&first, &pixels[(static_cast<size_t>(y0) * width + x0) * 4], 4);
        bool plain = true;
        for (int c = 0; c < 4 && plain; ++c) {
          const uint8_t v = static_cast<uint8_t>(first >> (8 * c));
          plain = v == 0 || v == 255;
        }
        for (int ty = y0; ty < y1 && plain; ++ty) {
          const uint8_t* row = &pixels[(static_cast<size_t>(ty) * width + x0) * 4];
          for (int tx = 0; tx < x1 - x0; ++tx) {
            uint32_t texel;
            std::memcpy(&texel, row + tx * 4, 4);
            if (texel != first) {
              plain = false;
              break;
            }
          }
        }
        colour[static_cast<size_t>(by) * columns + bx] = plain ? first : kMixed;
      }
    }
  }
  // After a rectangle written from packed rows alone: blocks wholly inside it are read again, blocks it
  // covers in part are taken as mixed (the texels beside it are not at hand).
  void RefreshFrom(const uint8_t* packed, const Texture::Region& r) {
    if (columns == 0) return;
    const int bx1 = std::min(columns - 1, (r.x + r.width - 1) / kSize);
    const int by1 = std::min(rows - 1, (r.y + r.height - 1) / kSize);
    for (int by = r.y / kSize; by <= by1; ++by) {
      for (int bx = r.x / kSize; bx <= bx1; ++bx) {
        const int x0 = bx * kSize, y0 = by * kSize;
        uint32_t value = kMixed;
        if (x0 >= r.x && y0 >= r.y && x0 + kSize <= r.x + r.width && y0 + kSize <= r.y + r.height) {
          std::memcpy(&value, &packed[(static_cast<size_t>(y0 - r.y) * r.width + (x0 - r.x)) * 4], 4);
          bool plain = true;
          for (int c = 0; c < 4 && plain; ++c) {
            const uint8_t v = static_cast<uint8_t>(value >> (8 * c));
            plain = v == 0 || v == 255;
          }
          for (int ty = 0; ty < kSize && plain; ++ty) {
            for (int tx = 0; tx < kSize && plain; ++tx) {
              uint32_t texel;
              std::memcpy(&texel, &packed[(static_cast<size_t>(y0 - r.y + ty) * r.width + (x0 - r.x + tx)) * 4], 4);
              plain = texel == value;
            }
          }
          if (!plain) value = kMixed;
        }
        colour[static_cast<size_t>(by) * columns + bx] = value;
      }
    }
  }

  // The one colour of every texel in [x0, x1] x [y0, y1], or kMixed.
  uint32_t Colour(int x0, int y0, int x1, int y1) const {
    if (columns == 0) return kMixed;
    const uint32_t first = colour[static_cast<size_t>(y0 / kSize) * columns + x0 / kSize];
    if (first == kMixed) return kMixed;
    for (int by = y0 / kSize; by <= y1 / kSize; ++by) {
      for (int bx = x0 / kSize; bx <= x1 / kSize; ++bx) {
        if (colour[static_cast<size_t>(by) * columns + bx] != first) return kMixed;
      }
    }
    return first;
  }
};

struct GlTexture final : Texture::GpuData {
  GLuint texture = 0;
  GLuint fbo = 0;
  GLuint depth = 0;
  uint64_t version = 0;
  int width = 0, height = 0;
  PlainBlocks plain;
  // A texture of one texel (the built-in white, black, ...) whose colour is known: sampling it anywhere,
  // with any filter and wrap, gives that colour exactly.
  bool single = false;
  uint32_t singleTexel = 0;
  uint64_t context = g_context;
  bool Current() const override { return Live(context) && texture != 0 && version != 0; }
  ~GlTexture() override {
    if (!Live(context)) return;
    glDeleteTextures(1, &texture);
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (depth) glDeleteRenderbuffers(1, &depth);
  }
};

struct Program {
  GLuint id = 0;
  bool ok = false;
  std::unordered_map<std::string, GLint> locations;
  GLint view = -1, projection = -1, viewProjection = -1, fogColor = -1, fogParams = -1, ambient = -1, time = -1,
        light = -1, camera = -1, screen = -1, clip = -1, depthTexture = -1;
  GLint Location(const std::string& name) {
    auto it = locations.find(name);
    if (it != locations.end()) return it->second;
    const GLint loc = glGetUniformLocation(id, name.c_str());
    locations.emplace(name, loc);
    return loc;
  }
};

struct GlShader final : Shader::GpuData {
  std::map<std::string, Program> programs;  // by keyword set
  uint64_t context = g_context;
  int placesByModel = -1;  // whether its vertices go to tr_ViewProjection * tr_Model * tr_Position (-1: not asked)
  ~GlShader() override {
    if (!Live(context)) return;
    for (auto& [k, p] : programs) glDeleteProgram(p.id);
  }
};

const char* kCommon = R"(
uniform mat4 tr_View;
uniform mat4 tr_Projection;
uniform mat4 tr_ViewProjection;
uniform vec4 tr_FogColor;
uniform vec4 tr_FogParams;
uniform vec4 tr_Ambient;
uniform vec3 tr_LightDirection;
uniform vec4 tr_Time;
uniform vec3 tr_CameraPosition;
uniform vec4 tr_ScreenSize;
uniform vec4 tr_CameraClip;
uniform sampler2D _CameraDepthTexture;
vec3 tr_ApplyFog(vec3 color, float distance) {
  if (tr_FogParams.x < 0.5) return color;
  float f = clamp((distance - tr_FogParams.y) / max(tr_FogParams.z - tr_FogParams.y, 1e-5), 0.0, 1.0);
  return mix(color, tr_FogColor.rgb, f);
}
float tr_LinearEyeDepth(float d) {
  float n = tr_CameraClip.x, f = tr_CameraClip.y;
  if (tr_CameraClip.w > 0.5) return n + d * (f - n);
  return n * f / (f - d * (f - n));
}
float tr_Linear01Depth(float d) { return tr_LinearEyeDepth(d) * tr_CameraClip.z; }
)";

const char* kVertexInputs = R"(
layout(location = 0) in vec3 tr_Position;
layout(location = 1) in vec3 tr_Normal;
layout(location = 2) in vec2 tr_UV;
layout(location = 3) in vec4 tr_Color;
layout(location = 4) in mat4 tr_Model;
)";

// The built-in copy and overlay programs.
const char* kCopyVertex = R"(
out vec2 v_uv;
void main() { v_uv = tr_UV; gl_Position = vec4(tr_Position.xy, 0.0, 1.0); }
)";
const char* kCopyFragment = R"(
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_color;
void main() { o_color = texture(_MainTex, v_uv) * _Color; }
)";

std::string Declarations(const Shader& shader) {
  std::string out;
  for (const auto& p : shader.Properties()) {
    switch (p.type) {
      case ShaderPropertyType::Color:
      case ShaderPropertyType::Vector: out += "uniform vec4 " + p.name + ";\n"; break;
      case ShaderPropertyType::Float: out += "uniform float " + p.name + ";\n"; break;
      case ShaderPropertyType::Texture:
        out += "uniform sampler2D " + p.name + ";\nuniform vec4 " + p.name + "_ST;\n";
        break;
    }
  }
  return out;
}

GLuint Compile(GLenum stage, const std::string& source, const std::string& name, std::string& log) {
  const GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buffer[2048] = {};
    glGetShaderInfoLog(s, sizeof buffer, nullptr, buffer);
    log += std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + buffer;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

Program Link(const std::string& defines, const std::string& declarations, const std::string& vertex,
             const std::string& fragment, const std::string& name) {
  Program p;
  std::string log;
  const std::string head = "#version 330 core\n" + defines + kCommon + declarations;
  const GLuint vs = Compile(GL_VERTEX_SHADER, head + kVertexInputs + "#line 1\n" + vertex, name, log);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, head + "#line 1\n" + fragment, name, log);
  if (vs && fs) {
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char buffer[2048] = {};
      glGetProgramInfoLog(p.id, sizeof buffer, nullptr, buffer);
      log += std::string("link: ") + buffer;
      glDeleteProgram(p.id);
      p.id = 0;
    }
  }
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  if (!p.id) {
    LogError(fmt::format("RNDR: ERROR: the shader \"{0}\" does not compile: {1}", name, log));
    return p;
  }
  p.ok = true;
  p.view = glGetUniformLocation(p.id, "tr_View");
  p.projection = glGetUniformLocation(p.id, "tr_Projection");
  p.viewProjection = glGetUniformLocation(p.id, "tr_ViewProjection");
  p.fogColor = glGetUniformLocation(p.id, "tr_FogColor");
  p.fogParams = glGetUniformLocation(p.id, "tr_FogParams");
  p.ambient = glGetUniformLocation(p.id, "tr_Ambient");
  p.light = glGetUniformLocation(p.id, "tr_LightDirection");
  p.time = glGetUniformLocation(p.id, "tr_Time");
  p.camera = glGetUniformLocation(p.id, "tr_CameraPosition");
  p.screen = glGetUniformLocation(p.id, "tr_ScreenSize");
  p.clip = glGetUniformLocation(p.id, "tr_CameraClip");
  p.depthTexture = glGetUniformLocation(p.id, "_CameraDepthTexture");
  return p;
}

}  // namespace

struct GlDevice::Impl {
  // The frame image's storage (two buffers of the frame's size) is made when a frame first draws into it
  // or reads it, not when the size is set: a window the frame's size shows most frames without it (a run
  // draws straight into the window), and a software GL holds those buffers in the process's memory.
  GLuint frameFbo = 0, frameColor = 0, frameDepth = 0;
  int frameWidth = 0, frameHeight = 0;  // the size wanted (SetFrameSize)
  int madeWidth = 0, madeHeight = 0;    // the size its storage was made at (0: not made)
  // The frame image's framebuffer, its storage made at the wanted size first where it is not. The
  // framebuffer, texture and renderbuffer bindings are left as they were.
  GLuint FrameImage() {
    if (madeWidth == frameWidth && madeHeight == frameHeight) return frameFbo;
    GLint drawing = 0, reading = 0, texture = 0, renderbuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    glBindTexture(GL_TEXTURE_2D, frameColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frameWidth, frameHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindRenderbuffer(GL_RENDERBUFFER, frameDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, frameWidth, frameHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameColor, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frameDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      LogError(fmt::format("RNDR: ERROR: the frame image of {0}x{1} cannot be made", frameWidth, frameHeight));
    }
    madeWidth = frameWidth;
    madeHeight = frameHeight;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    return frameFbo;
  }
  // Where this frame's picture is drawn. The window's own framebuffer, when the frame is the window's
  // size and its first drawing covers all of it, saves the copy from the frame image at Present; the
  // frame image otherwise (scaled or barred windows, pending captures, frames that draw over leftovers).
  enum class Screen { Undecided, Image, Window };
  Screen screen = Screen::Undecided;
  bool windowUsable = false;  // the window's framebuffer has a depth buffer
  int windowWidth = 0, windowHeight = 0;  // the window's drawable (SetWindowSize)
  // A kept picture lives in the frame image (copied whole into the window at Present), or in the window's
  // back buffer where the window shows rectangles of it without swapping (`inPlace`): then the back
  // buffer always holds the last picture, and Present copies only what the frame redrew.
  enum class Kept { None, Image, Window };
  bool keepPicture = false;  // this frame's picture is kept for the next to draw over
  Kept kept = Kept::None;    // where the last frame's picture is kept
  bool inPlace = false;      // this frame is shown without a swap
  bool presentedInPlace = false;
  WindowRects windowRects;
  bool softwareRenderer = false;  // no vertical sync to wait for: showing rectangles cannot tear
  bool clipped = false;           // clears and draws change only the pixels of `clip`
  GLint clip[4] = {0, 0, 0, 0};
  // Saved rectangles of the picture (SavePart), each a colour buffer of its own.
  struct Saved {
    GLuint fbo = 0, color = 0;
    int width = 0, height = 0;
  };
  std::vector<Saved> saved;
  bool frameClipped = false;      // this frame was drawn only within `redrawn`
  std::vector<std::array<GLint, 4>> redrawn;

  // Whether this frame can be drawn into the window's back buffer and shown by rectangles.
  bool CanShowInPlace(int frameWidth, int frameHeight) {
    if (!windowUsable || ScreenCapture::HasPending()) return false;
    if (!softwareRenderer && SDL_GL_GetSwapInterval() != 0) return false;
    if (windowWidth != frameWidth || windowHeight != frameHeight) return false;
    return windowRects.Available();
  }
  // The camera depth texture and the framebuffer its pass draws into.
  GLuint depthFbo = 0, depthTexture = 0;
  int depthWidth = 0, depthHeight = 0;
  bool depthPass = false;
  // The counting mode (TR_COUNT_FRAGMENTS=1 in the environment): every draw's fragments that pass the
  // depth test, and the time the rasteriser takes for it (each draw waits for the last to finish, so a
  // frame costs far more than it does otherwise), by pass and shader, written to the error stream when
  // the device goes. For measuring what the rasteriser is given; never on in the game.
  struct FragmentRow {
    int64_t draws = 0;
    int64_t fragments = 0;
    double seconds = 0.0;
  };
  bool countFragments = false;
  GLuint fragmentQuery = 0;
  int cameraInFrame = 0;
  int64_t framesCounted = 0;
  std::map<std::pair<std::string, std::string>, FragmentRow> fragmentRows;  // by (pass, shader)
  std::chrono::steady_clock::time_point drawStart;
  void BeginCounting() {
    if (!countFragments) return;
    glFinish();
    drawStart = std::chrono::steady_clock::now();
    glBeginQuery(GL_SAMPLES_PASSED, fragmentQuery);
  }
  void EndCounting(const std::string& pass, const std::string& shader) {
    if (!countFragments) return;
    glEndQuery(GL_SAMPLES_PASSED);
    glFinish();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - drawStart).count();
    GLuint64 passed = 0;
    glGetQueryObjectui64v(fragmentQuery, GL_QUERY_RESULT, &passed);
    FragmentRow& row = fragmentRows[{pass, shader}];
    ++row.draws;
    row.fragments += static_cast<int64_t>(passed);
    row.seconds += took;
  }
  std::string PassName() const {
    if (depthPass) return fmt::format("camera {0} depth", cameraInFrame + 1);
    return fmt::format("camera {0}{1}", cameraInFrame, camera.target ? " offscreen" : "");
  }
  void WriteFragmentTable(int width, int height) const {
    if (!countFragments || framesCounted == 0) return;
    const double pixels = static_cast<double>(width) * height * static_cast<double>(framesCounted);
    std::vector<std::pair<std::pair<std::string, std::string>, FragmentRow>> rows(fragmentRows.begin(), fragmentRows.end());
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second.fragments > b.second.fragments; });
    double total = 0.0, seconds = 0.0;
    std::fprintf(stderr, "fragments over %lld frames of %dx%d\n%-22s %-34s %10s %14s %12s %12s\n",
                 static_cast<long long>(framesCounted), width, height, "pass", "shader", "draws/frame",
                 "fragments/pixel", "ns/fragment", "ms/frame");
    for (const auto& [key, row] : rows) {
      total += static_cast<double>(row.fragments) / pixels;
      seconds += row.seconds;
      std::fprintf(stderr, "%-22s %-34s %10.1f %14.3f %12.2f %12.3f\n", key.first.c_str(), key.second.c_str(),
                   static_cast<double>(row.draws) / static_cast<double>(framesCounted),
                   static_cast<double>(row.fragments) / pixels,
                   row.fragments > 0 ? 1e9 * row.seconds / static_cast<double>(row.fragments) : 0.0,
                   1e3 * row.seconds / static_cast<double>(framesCounted));
    }
    std::fprintf(stderr, "%-57s %25.3f %25.3f\n", "all", total, 1e3 * seconds / static_cast<double>(framesCounted));
  }
  GLuint instanceVbo = 0;
  size_t instanceCapacity = 0;
  GLuint quadVao = 0, quadVbo = 0;  // full-screen quad in clip space
  Program copy;
  CameraFrame camera;
  Vector4 viewport{0, 0, 1, 1};
  int boundWidth = 1, boundHeight = 1;
  Counters counters;
  bool quadShortcuts = true;
  std::shared_ptr<Texture> overlayTexture;
  std::string overlayText;

  GlTexture* Upload(Texture& texture) {
    auto& gpu = texture.Gpu();
    if (gpu && !Live(static_cast<GlTexture*>(gpu.get())->context)) gpu.reset();
    if (!gpu) gpu = std::make_unique<GlTexture>();
    auto* t = static_cast<GlTexture*>(gpu.get());
    if (!t->texture) glGenTextures(1, &t->texture);
    if (auto* rt = dynamic_cast<RenderTexture*>(&texture)) {
      if (t->fbo && t->width == rt->Width() && t->height == rt->Height()) return t;
      glBindTexture(GL_TEXTURE_2D, t->texture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rt->Width(), rt->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      if (!t->fbo) glGenFramebuffers(1, &t->fbo);
      glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->texture, 0);
      if (rt->HasDepth()) {
        if (!t->depth) glGenRenderbuffers(1, &t->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, rt->Width(), rt->Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t->depth);
      }
      t->width = rt->Width();
      t->height = rt->Height();
      return t;
    }
    if (t->version == texture.Version()) return t;
    glBindTexture(GL_TEXTURE_2D, t->texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A texture kept on the GPU only (its pixels dropped at upload) that took rectangles since: send them.
    if (t->version != 0 && !texture.HasPixels() && t->width == texture.Width() && t->height == texture.Height() &&
        t->version == texture.PendingSince() &&
        texture.Version() - texture.PendingSince() == texture.PendingWrites().size()) {
      t->single = false;
      for (const Texture::PendingWrite& w : texture.PendingWrites()) {
        const Texture::Region& r = w.region;
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, w.rows.data());
        ++counters.textureRegionUploads;
        counters.textureBytes += static_cast<int64_t>(r.width) * r.height * 4;
        t->plain.RefreshFrom(w.rows.data(), r);
      }
      texture.DropPendingWrites();
      t->version = texture.Version();
      return t;
    }
    // Only rectangles written since the GPU copy was made: send just those (text atlases grow by a word).
    std::vector<Texture::Region> regions;
    if (t->version != 0 && t->width == texture.Width() && t->height == texture.Height() &&
        texture.RegionsSince(t->version, regions)) {
      if (t->single) std::memcpy(&t->singleTexel, texture.Pixels().data(), 4);
      glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
      for (const Texture::Region& r : regions) {
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, r.x);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, r.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.Pixels().data());
        ++counters.textureRegionUploads;
        counters.textureBytes += static_cast<int64_t>(r.width) * r.height * 4;
        t->plain.Refresh(texture.Pixels().data(), texture.Width(), texture.Height(), r.x, r.y, r.width, r.height);
      }
      glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
      glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
      glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
      t->version = texture.Version();
      return t;
    }
    ++counters.textureUploads;
    counters.textureBytes += static_cast<int64_t>(texture.Width()) * texture.Height() * 4;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.HasPixels() ? texture.Pixels().data() : nullptr);
    t->single = texture.HasPixels() && texture.Width() == 1 && texture.Height() == 1;
    if (t->single) std::memcpy(&t->singleTexel, texture.Pixels().data(), 4);
    // Only clamped textures: a quad's texels then lie within its coordinates' rectangle.
    if (texture.HasPixels() && texture.Wrap() == TextureWrap::Clamp) {
      t->plain.Build(texture.Pixels().data(), texture.Width(), texture.Height());
    } else {
      t->plain.Clear();
    }
    // The GPU copy is the only one its owner needs (a widget image's upload copy): not kept twice.
    if (texture.ReleasesPixelsAfterUpload()) texture.ReleasePixels();
    const bool point = texture.Filter() == TextureFilter::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    const GLint wrap = texture.Wrap() == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    t->version = texture.Version();
    t->width = texture.Width();
    t->height = texture.Height();
    return t;
  }

  GlMesh* Upload(const Mesh& constMesh) {
    Mesh& mesh = const_cast<Mesh&>(constMesh);
    auto& gpu = mesh.Gpu();
    if (gpu && !Live(static_cast<GlMesh*>(gpu.get())->context)) gpu.reset();
    if (!gpu) gpu = std::make_unique<GlMesh>();
    auto* m = static_cast<GlMesh*>(gpu.get());
    if (m->vao && m->version == mesh.Version()) return m;
    if (!m->vao) {
      glGenVertexArrays(1, &m->vao);
      glGenBuffers(1, &m->vbo);
      glGenBuffers(1, &m->ibo);
      glBindVertexArray(m->vao);
      glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
      for (int c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(4 + c);
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4), reinterpret_cast<void*>(c * sizeof(Vector4)));
        glVertexAttribDivisor(4 + c, 1);
      }
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m->ibo);
    }
    const size_t n = mesh.positions.size();
    const bool normals = !mesh.normals.empty(), uvs = !mesh.uvs.empty(), colours = !mesh.colors.empty();
    const int floats = kPositionFloats + (normals ? kNormalFloats : 0) + (uvs ? kUvFloats : 0) + (colours ? kColourFloats : 0);
    std::vector<float> data(n * static_cast<size_t>(floats));
    for (size_t i = 0; i < n; ++i) {
      float* v = &data[i * static_cast<size_t>(floats)];
      const Vector3 p = mesh.positions[i];
      *v++ = p.x, *v++ = p.y, *v++ = p.z;
      if (normals) {
        const Vector3 nr = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        *v++ = nr.x, *v++ = nr.y, *v++ = nr.z;
      }
      if (uvs) {
        const Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0);
        *v++ = uv.x, *v++ = uv.y;
      }
      if (colours) {
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color(1);
        *v++ = c.r, *v++ = c.g, *v++ = c.b, *v++ = c.a;
      }
    }
    glBindVertexArray(m->vao);
    glBindBuffer(GL_ARRAY_BUFFER, m->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
    const GLsizei stride = floats * static_cast<GLsizei>(sizeof(float));
    size_t offset = 0;
    auto attribute = [&](GLuint location, bool present, int count) {
      if (!present) {
        glDisableVertexAttribArray(location);
        return;
      }
      glEnableVertexAttribArray(location);
      glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
      offset += static_cast<size_t>(count) * sizeof(float);
    };
    attribute(0, true, kPositionFloats);
    attribute(1, normals, kNormalFloats);
    attribute(2, uvs, kUvFloats);
    attribute(3, colours, kColourFloats);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m->ibo);
    if (n <= 65536) {
      std::vector<uint16_t> shortIndices(mesh.indices.begin(), mesh.indices.end());
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(uint16_t)),
                   shortIndices.data(), GL_DYNAMIC_DRAW);
      m->indexType = GL_UNSIGNED_SHORT;
      m->indexBytes = 2;
    } else {
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                   mesh.indices.data(), GL_DYNAMIC_DRAW);
      m->indexType = GL_UNSIGNED_INT;
      m->indexBytes = 4;
    }
    m->indexCount = static_cast<GLsizei>(mesh.indices.size());
    m->version = mesh.Version();
    return m;
  }

  Program* ProgramFor(Shader& shader, const Material* material) {
    auto& gpu = shader.Gpu();
    if (gpu && !Live(static_cast<GlShader*>(gpu.get())->context)) gpu.reset();
    if (!gpu) gpu = std::make_unique<GlShader>();
    auto* s = static_cast<GlShader*>(gpu.get());
    std::string keywords;
    if (material) {
      for (const auto& k : material->Keywords()) keywords += "#define " + k + " 1\n";
    }
    auto it = s->programs.find(keywords);
    if (it == s->programs.end()) {
      it = s->programs.emplace(keywords, Link(keywords, Declarations(shader), shader.VertexSource(), shader.FragmentSource(),
                                              shader.Name()))
               .first;
      if (!it->second.ok) shader.SetSupported(false);
    }
    return it->second.ok ? &it->second : nullptr;
  }

  // A tinted shader's program that reads its texel from "tr_PlainTexel" instead of sampling _MainTex.
  bool PlacesByModel(Shader& shader) {
    auto* s = static_cast<GlShader*>(shader.Gpu().get());
    if (!s) return false;
    if (s->placesByModel < 0) s->placesByModel = PlacesVerticesByModel(shader.VertexSource()) ? 1 : 0;
    return s->placesByModel == 1;
  }

  Program* PlainTexelProgramFor(Shader& shader, const Material* material) {
    auto* s = static_cast<GlShader*>(shader.Gpu().get());
    if (!s) return nullptr;
    std::string keywords = "#define TR_PLAIN_TEXEL 1\n";
    if (material) {
      for (const auto& k : material->Keywords()) keywords += "#define " + k + " 1\n";
    }
    auto it = s->programs.find(keywords);
    if (it == s->programs.end()) {
      static const std::string kSample = "texture(_MainTex, v_uv)";
      std::string fragment = shader.FragmentSource();
      const size_t at = fragment.find(kSample);
      Program p;
      if (at != std::string::npos && fragment.find(kSample, at + 1) == std::string::npos) {
        fragment.replace(at, kSample.size(), "tr_PlainTexel");
        p = Link(keywords, Declarations(shader) + "uniform vec4 tr_PlainTexel;\n", shader.VertexSource(), fragment,
                 shader.Name());
      }
      it = s->programs.emplace(keywords, std::move(p)).first;
    }
    return it->second.ok ? &it->second : nullptr;
  }

  // The _MainTex a draw's properties bind (as BindProperties finds it), uploaded, when it is a texture of
  // one known texel; null otherwise.
  const GlTexture* SingleTexelMain(const Shader& shader, const DrawBatch& batch) {
    const ShaderProperty* decl = nullptr;
    for (const auto& p : shader.Properties()) {
      if (p.name == "_MainTex" && p.type == ShaderPropertyType::Texture) decl = &p;
    }
    if (!decl) return nullptr;
    const MaterialProperty* prop = batch.overrides ? batch.overrides->Find("_MainTex") : nullptr;
    if (!prop) prop = batch.material->Properties().Find("_MainTex");
    Texture* texture = prop && prop->texture ? prop->texture.get() : Texture::Builtin(decl->defaultTexture).get();
    const GlTexture* t = texture ? Upload(*texture) : nullptr;
    return t && t->single ? t : nullptr;
  }
  static void SetPlainTexel(Program& p, uint32_t colour) {
    glUniform4f(p.Location("tr_PlainTexel"), static_cast<float>(colour & 0xff) / 255.0f,
                static_cast<float>((colour >> 8) & 0xff) / 255.0f, static_cast<float>((colour >> 16) & 0xff) / 255.0f,
                static_cast<float>(colour >> 24) / 255.0f);
  }

  // How each quad of a tinted shader's draw is drawn.
  enum class QuadWay : uint8_t { Sampled, Plain, Left };
  struct QuadRun {
    QuadWay way;
    uint32_t colour;  // Plain: the texel
    GLsizei firstIndex, indexCount;
  };
  std::vector<QuadRun> runs;

  // Splits a tinted draw of quads (four vertices each, drawn 0 1 2 0 2 3) into runs drawn the same way:
  // sampled, with one plain texel, or left out (blended and transparent at every vertex, so drawing it
  // changes no pixel). False when it is not such a draw or every quad samples.
  // `placement` (null: none known) takes the mesh's points to clip space: in a redraw clipped to a
  // rectangle, a quad whose pixels all lie outside it is left out (it would change none of the pixels the
  // clip lets through), so a widget batch spread over the screen sends only the quads that reach the part
  // being redrawn.
  bool PlanQuads(const Mesh& mesh, const Shader& shader, const GlTexture* texture, int width, int height,
                 const Matrix4* placement) {
    runs.clear();
    const size_t n = mesh.positions.size();
    if (n < 4 || n % 4 != 0 || mesh.uvs.size() != n || mesh.indices.size() != n / 4 * 6) return false;
    static constexpr uint32_t kPattern[6] = {0, 1, 2, 0, 2, 3};
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
      if (mesh.indices[i] != static_cast<uint32_t>(i / 6 * 4) + kPattern[i % 6]) return false;
    }
    // The clip in target pixels, a pixel wider each side than the scissor for rounding: a triangle lights
    // only pixels whose centres it holds.
    const float cx0 = static_cast<float>(clip[0]) - 1.0f, cy0 = static_cast<float>(clip[1]) - 1.0f;
    const float cx1 = static_cast<float>(clip[0] + clip[2]) + 1.0f, cy1 = static_cast<float>(clip[1] + clip[3]) + 1.0f;
    const Vector4& viewport = camera.viewportPixels;
    auto outsideClip = [&](size_t q) {
      float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
      for (size_t k = q; k < q + 4; ++k) {
        const Vector4 c = *placement * Vector4(mesh.positions[k], 1.0f);
        if (!(c.w > 1e-5f) || !std::isfinite(c.x) || !std::isfinite(c.y)) return false;
        const float x = viewport.x + (c.x / c.w * 0.5f + 0.5f) * viewport.z;
        const float y = viewport.y + (c.y / c.w * 0.5f + 0.5f) * viewport.w;
        if (k == q) {
          x0 = x1 = x;
          y0 = y1 = y;
        } else {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
      }
      return x1 < cx0 || x0 > cx1 || y1 < cy0 || y0 > cy1;
    };
    const bool blended = shader.Blend() != BlendMode::Off;
    const bool coloured = mesh.colors.size() == n;
    const PlainBlocks* plain = texture && texture->plain.columns > 0 ? &texture->plain : nullptr;
    bool any = false;
    for (size_t q = 0; q < n; q += 4) {
      QuadWay way = QuadWay::Sampled;
      uint32_t colour = 0;
      if (placement && outsideClip(q)) {
        way = QuadWay::Left;
        ++counters.quadsOutsideClip;
      } else if (blended && coloured && mesh.colors[q].a == 0.0f && mesh.colors[q + 1].a == 0.0f &&
                 mesh.colors[q + 2].a == 0.0f && mesh.colors[q + 3].a == 0.0f) {
        way = QuadWay::Left;
        ++counters.quadsLeftOut;
      } else if (plain) {
        int x0, x1, y0, y1;
        if (QuadTexels(mesh, q, width, height, x0, y0, x1, y1)) {
          colour = plain->Colour(x0, y0, x1, y1);
          if (colour != PlainBlocks::kMixed) way = QuadWay::Plain;
        }
      }
      any = any || way != QuadWay::Sampled;
      const GLsizei first = static_cast<GLsizei>(q / 4 * 6);
      if (!runs.empty() && runs.back().way == way && (way != QuadWay::Plain || runs.back().colour == colour)) {
        runs.back().indexCount += 6;
      } else {
        runs.push_back({way, colour, first, 6});
      }
    }
    return any;
  }

  void SetEngineUniforms(Program& p, const Matrix4& view, const Matrix4& projection) {
    const Matrix4 vp = projection * view;
    glUniformMatrix4fv(p.view, 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(projection));
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
    glUniform4fv(p.fogColor, 1, glm::value_ptr(RenderSettings::FogColor()));
    glUniform4f(p.fogParams, RenderSettings::Fog() && camera.fog ? 1.0f : 0.0f, RenderSettings::FogStartDistance(),
                RenderSettings::FogEndDistance(), 0.0f);
    glUniform4fv(p.ambient, 1, glm::value_ptr(camera.ambient));
    glUniform3fv(p.light, 1, glm::value_ptr(camera.lightDirection));
    const float t = static_cast<float>(Time::TimeSinceStart());
    glUniform4f(p.time, t, t / 20.0f, t * 2.0f, t * 3.0f);
    glUniform3fv(p.camera, 1, glm::value_ptr(camera.position));
    glUniform4f(p.screen, static_cast<float>(boundWidth), static_cast<float>(boundHeight), 1.0f / boundWidth,
                1.0f / boundHeight);
    glUniform4f(p.clip, camera.nearClip, camera.farClip, 1.0f / camera.farClip, camera.orthographic ? 1.0f : 0.0f);
    if (p.depthTexture >= 0) glUniform1i(p.depthTexture, kDepthUnit);
  }

  // What the depth unit holds: the camera depth texture, or white (depth 1, far) without one.
  void BindDepthUnit(bool withDepth) {
    const GLuint texture = withDepth ? depthTexture : Upload(*Texture::Builtin("white"))->texture;
    glActiveTexture(GL_TEXTURE0 + kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
  }

  // The framebuffer of this frame's picture; the first use of a frame chooses it. `coversAll`: that use
  // overwrites every pixel, so nothing of an earlier frame can show through.
  GLuint ScreenFbo(int frameWidth, int frameHeight, bool coversAll) {
    if (screen == Screen::Undecided) {
      screen = Screen::Image;
      // A capture reads the frame image, as it always has; the window's pixels may not be readable where
      // the window is hidden or covered.
      if (coversAll && windowUsable && !keepPicture && !ScreenCapture::HasPending()) {
        // A render scale below 1 or bars beside the picture need the scaling copy.
        if (windowWidth == frameWidth && windowHeight == frameHeight) screen = Screen::Window;
      }
    }
    return screen == Screen::Window ? 0 : FrameImage();
  }

  // Binds every property the program can read: the shader's declared ones (with their defaults), and any
  // other the material or the overrides carry that the GLSL declares itself.
  void BindProperties(Program& p, const Shader& shader, const Material* material, const MaterialProperties* overrides,
                      Texture* mainTextureOverride) {
    int unit = 0;
    auto find = [&](const std::string& name) -> const MaterialProperty* {
      if (overrides) {
        if (const auto* o = overrides->Find(name)) return o;
      }
      return material ? material->Properties().Find(name) : nullptr;
    };
    auto bindTexture = [&](const std::string& name, Texture* texture, const Vector4& st) {
      const GLint loc = p.Location(name);
      if (loc < 0) return;
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, Upload(*texture)->texture);
      glUniform1i(loc, unit);
      ++unit;
      const GLint st_loc = p.Location(name + "_ST");
      if (st_loc >= 0) glUniform4fv(st_loc, 1, glm::value_ptr(st));
    };
    auto bindValue = [&](const MaterialProperty& prop) {
      const GLint loc = p.Location(prop.name);
      if (loc < 0) return;
      if (prop.kind == PropertyKind::Float) glUniform1f(loc, prop.value.x);
      else if (prop.kind != PropertyKind::Texture) glUniform4fv(loc, 1, glm::value_ptr(prop.value));
    };
    for (const auto& decl : shader.Properties()) {
      if (decl.type == ShaderPropertyType::Texture) {
        const MaterialProperty* prop = find(decl.name);
        Texture* texture = prop && prop->texture ? prop->texture.get() : nullptr;
        if (decl.name == "_MainTex" && mainTextureOverride) texture = mainTextureOverride;
        if (!texture) texture = Texture::Builtin(decl.defaultTexture).get();
        bindTexture(decl.name, texture, prop ? prop->scaleOffset : Vector4(1, 1, 0, 0));
        continue;
      }
      const MaterialProperty* prop = find(decl.name);
      const GLint loc = p.Location(decl.name);
      if (loc < 0) continue;
      const Vector4 v = prop && prop->kind != PropertyKind::Texture ? prop->value : decl.defaultValue;
      if (decl.type == ShaderPropertyType::Float) glUniform1f(loc, v.x);
      else glUniform4fv(loc, 1, glm::value_ptr(v));
    }
    auto bindUndeclared = [&](const MaterialProperties& props) {
      for (const auto& prop : props.Items()) {
        if (shader.HasProperty(prop.name)) continue;
        if (prop.kind == PropertyKind::Texture) {
          if (prop.texture) bindTexture(prop.name, prop.texture.get(), prop.scaleOffset);
        } else {
          bindValue(prop);
        }
      }
    };
    if (material) bindUndeclared(material->Properties());
    if (overrides) bindUndeclared(*overrides);
  }

  void ApplyState(const Shader& shader) {
    if (shader.Blend() == BlendMode::Off) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      if (shader.Blend() == BlendMode::Alpha) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      else glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
    glDepthMask(shader.ZWrite() ? GL_TRUE : GL_FALSE);
    if (shader.ZTest()) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    if (shader.Cull() == CullMode::Off) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(shader.Cull() == CullMode::Back ? GL_BACK : GL_FRONT);
    }
  }

  void BindTarget(RenderTexture* target, int frameWidth, int frameHeight, bool coversAll) {
    if (target) {
      GlTexture* t = Upload(*target);
      glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
      boundWidth = target->Width();
      boundHeight = target->Height();
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, ScreenFbo(frameWidth, frameHeight, coversAll));
      boundWidth = frameWidth;
      boundHeight = frameHeight;
    }
  }

  void DrawQuad() {
    glBindVertexArray(quadVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++counters.drawCalls;
    counters.triangles += 2;
  }
};

GlDevice::GlDevice() : m_impl(std::make_unique<Impl>()) {
  ++g_context;
  g_contextAlive = true;
  glGenBuffers(1, &m_impl->instanceVbo);
  // A quad over the whole target: clip-space positions with texture coordinates.
  const float quad[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};
  glGenVertexArrays(1, &m_impl->quadVao);
  glGenBuffers(1, &m_impl->quadVbo);
  glBindVertexArray(m_impl->quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, m_impl->quadVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  // What a mesh that stores no normals, uvs or colours gives its shaders (see kPositionFloats): a normal
  // up, uv (0, 0) and white. Nothing sets these values elsewhere.
  glVertexAttrib4f(1, 0, 1, 0, 1);
  glVertexAttrib4f(2, 0, 0, 0, 1);
  glVertexAttrib4f(3, 1, 1, 1, 1);
  m_impl->copy = Link("", "", kCopyVertex, kCopyFragment, "Engine/Copy");
  // The window's framebuffer can take the frame's drawing only with a depth buffer of its own.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint depthBits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
  m_impl->windowUsable = glGetError() == GL_NO_ERROR && depthBits >= 16;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string rendererName = renderer ? renderer : "";
  m_impl->softwareRenderer = rendererName.rfind("llvmpipe", 0) == 0 || rendererName.rfind("softpipe", 0) == 0;
  // The engine's world is left-handed and the view flips z for GL, so front faces wind clockwise on screen.
  glFrontFace(GL_CW);
  SetFrameSize(1, 1);
  const char* counting = std::getenv("TR_COUNT_FRAGMENTS");
  m_impl->countFragments = counting && std::string_view(counting) == "1";
  if (m_impl->countFragments) glGenQueries(1, &m_impl->fragmentQuery);
}

GlDevice::~GlDevice() {
  m_impl->WriteFragmentTable(m_width, m_height);
  if (m_impl->fragmentQuery) glDeleteQueries(1, &m_impl->fragmentQuery);
  glDeleteFramebuffers(1, &m_impl->frameFbo);
  glDeleteTextures(1, &m_impl->frameColor);
  glDeleteRenderbuffers(1, &m_impl->frameDepth);
  glDeleteBuffers(1, &m_impl->instanceVbo);
  glDeleteVertexArrays(1, &m_impl->quadVao);
  glDeleteBuffers(1, &m_impl->quadVbo);
  glDeleteProgram(m_impl->copy.id);
  if (m_impl->depthFbo) glDeleteFramebuffers(1, &m_impl->depthFbo);
  if (m_impl->depthTexture) glDeleteTextures(1, &m_impl->depthTexture);
  for (const Impl::Saved& saved : m_impl->saved) {
    glDeleteFramebuffers(1, &saved.fbo);
    glDeleteRenderbuffers(1, &saved.color);
  }
  g_contextAlive = false;
}

void GlDevice::SetWindowSize(int width, int height) {
  m_impl->windowWidth = width;
  m_impl->windowHeight = height;
}

void GlDevice::SetFrameSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (m_impl->frameFbo && width == m_width && height == m_height) return;
  m_impl->kept = Impl::Kept::None;
  m_width = width;
  m_height = height;
  if (!m_impl->frameFbo) {
    glGenFramebuffers(1, &m_impl->frameFbo);
    glGenTextures(1, &m_impl->frameColor);
    glGenRenderbuffers(1, &m_impl->frameDepth);
  }
  m_impl->frameWidth = width;
  m_impl->frameHeight = height;
  // A frame image made at an earlier size gives its memory back now; the new one is made when used.
  if (m_impl->madeWidth != 0) {
    glBindTexture(GL_TEXTURE_2D, m_impl->frameColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindRenderbuffer(GL_RENDERBUFFER, m_impl->frameDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 1, 1);
    m_impl->madeWidth = m_impl->madeHeight = 0;
  }
}

void GlDevice::BeginFrame() {
  Impl& d = *m_impl;
  d.screen = Impl::Screen::Undecided;
  d.keepPicture = false;
  d.inPlace = false;
  d.frameClipped = false;
  d.redrawn.clear();
  d.BindDepthUnit(false);
  d.cameraInFrame = -1;
}

void GlDevice::BeginCamera(const CameraFrame& frame) {
  Impl& d = *m_impl;
  d.camera = frame;
  ++d.cameraInFrame;
  const bool coversAll = frame.clearColorBuffer && frame.viewportPixels.x <= 0 && frame.viewportPixels.y <= 0 &&
                         frame.viewportPixels.z >= m_width && frame.viewportPixels.w >= m_height;
  d.BindTarget(frame.target, m_width, m_height, coversAll);
  glViewport(static_cast<GLint>(frame.viewportPixels.x), static_cast<GLint>(frame.viewportPixels.y),
             static_cast<GLsizei>(frame.viewportPixels.z), static_cast<GLsizei>(frame.viewportPixels.w));
  glEnable(GL_SCISSOR_TEST);
  GLint sx = static_cast<GLint>(frame.viewportPixels.x), sy = static_cast<GLint>(frame.viewportPixels.y);
  GLint sx1 = sx + static_cast<GLsizei>(frame.viewportPixels.z), sy1 = sy + static_cast<GLsizei>(frame.viewportPixels.w);
  if (d.clipped) {
    sx = std::max(sx, d.clip[0]);
    sy = std::max(sy, d.clip[1]);
    sx1 = std::min(sx1, d.clip[0] + d.clip[2]);
    sy1 = std::min(sy1, d.clip[1] + d.clip[3]);
  }
  glScissor(sx, sy, std::max(0, sx1 - sx), std::max(0, sy1 - sy));
  GLbitfield clear = 0;
  if (frame.clearColorBuffer) {
    glClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
    clear |= GL_COLOR_BUFFER_BIT;
  }
  if (frame.clearDepth) {
    glDepthMask(GL_TRUE);
    clear |= GL_DEPTH_BUFFER_BIT;
  }
  if (clear) glClear(clear);
  if (d.clipped) {
    glScissor(d.clip[0], d.clip[1], d.clip[2], d.clip[3]);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

void GlDevice::Draw(const DrawBatch& batch) {
  Impl& d = *m_impl;
  if (!batch.mesh || !batch.material || !batch.material->GetShader()) return;
  Shader& shader = *batch.material->GetShader();
  if (!shader.IsSupported()) return;
  if (d.depthPass && !shader.ZWrite()) return;
  Program* program = d.ProgramFor(shader, batch.material);
  if (!program) return;
  GlMesh* mesh = d.Upload(*batch.mesh);
  if (mesh->indexCount == 0) return;
  // A draw whose _MainTex is a single texel (the built-in white of an untextured material) reads that
  // colour instead of sampling it: the same pixels, and the costliest step of a software renderer's
  // shading left out. Widget quads have their own shortcuts below.
  const GlTexture* single = d.quadShortcuts && !shader.Tinted() ? d.SingleTexelMain(shader, batch) : nullptr;
  if (single) {
    if (Program* plain = d.PlainTexelProgramFor(shader, batch.material)) {
      program = plain;
      ++d.counters.plainTexelDraws;
    } else {
      single = nullptr;
    }
  }
  d.BeginCounting();
  struct Counted {
    Impl& d;
    const Shader& shader;
    ~Counted() {
      if (d.countFragments) d.EndCounting(d.PassName(), shader.Name());
    }
  } counted{d, shader};
  glUseProgram(program->id);
  d.SetEngineUniforms(*program, d.camera.view, d.camera.projection);
  d.BindProperties(*program, shader, batch.material, batch.overrides, nullptr);
  if (single) Impl::SetPlainTexel(*program, single->singleTexel);
  d.ApplyState(shader);
  const size_t bytes = static_cast<size_t>(batch.count) * sizeof(Matrix4);
  glBindBuffer(GL_ARRAY_BUFFER, d.instanceVbo);
  // The matrices go into fresh storage each draw: writing over the storage the draws before this one
  // read makes a software GL finish drawing them first (every draw would wait for the rasterizer).
  d.instanceCapacity = std::max(bytes, d.instanceCapacity);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.instanceCapacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), batch.models);
  glBindVertexArray(mesh->vao);
  if (shader.Tinted() && d.quadShortcuts && !d.depthPass) {
    const MaterialProperty* main = batch.overrides ? batch.overrides->Find("_MainTex") : nullptr;
    if (!main) main = batch.material->Properties().Find("_MainTex");
    Texture* texture = main && main->texture ? main->texture.get() : nullptr;
    const GlTexture* gpu = texture && texture->Gpu() ? static_cast<const GlTexture*>(texture->Gpu().get()) : nullptr;
    const bool unscaled = !main || main->scaleOffset == Vector4(1, 1, 0, 0);
    // Quads outside a clipped redraw are left out only where the shader places them by their model and
    // the draw has one.
    const bool cull = d.clipped && batch.count == 1 && batch.models && d.PlacesByModel(shader);
    const Matrix4 placement = cull ? d.camera.projection * d.camera.view * batch.models[0] : Matrix4(1.0f);
    if (unscaled && d.PlanQuads(*batch.mesh, shader, gpu, texture ? texture->Width() : 1, texture ? texture->Height() : 1,
                                cull ? &placement : nullptr)) {
      Program* plain = nullptr;
      bool sampling = true;  // which program is in use
      for (const auto& run : d.runs) {
        if (run.way == Impl::QuadWay::Left) continue;
        if (run.way == Impl::QuadWay::Plain) {
          if (!plain) plain = d.PlainTexelProgramFor(shader, batch.material);
          if (plain) {
            if (sampling) {
              glUseProgram(plain->id);
              d.SetEngineUniforms(*plain, d.camera.view, d.camera.projection);
              d.BindProperties(*plain, shader, batch.material, batch.overrides, nullptr);
              sampling = false;
            }
            Impl::SetPlainTexel(*plain, run.colour);
            d.counters.plainQuads += run.indexCount / 6;
          }
        }
        if ((run.way == Impl::QuadWay::Sampled || !plain) && !sampling) {
          glUseProgram(program->id);
          sampling = true;
        }
        glDrawElementsInstanced(GL_TRIANGLES, run.indexCount, mesh->indexType,
                                reinterpret_cast<void*>(static_cast<uintptr_t>(run.firstIndex) * mesh->indexBytes),
                                batch.count);
        ++d.counters.drawCalls;
        d.counters.triangles += static_cast<int64_t>(run.indexCount / 3) * batch.count;
      }
      return;
    }
  }
  glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, mesh->indexType, nullptr, batch.count);
  ++d.counters.drawCalls;
  d.counters.triangles += static_cast<int64_t>(mesh->indexCount / 3) * batch.count;
}

void GlDevice::SetQuadShortcuts(bool on) { m_impl->quadShortcuts = on; }

void GlDevice::EndCamera() {}

void GlDevice::BeginDepthPass(const CameraFrame& frame) {
  Impl& d = *m_impl;
  // The texture about to be written must not be read meanwhile.
  d.BindDepthUnit(false);
  const int width = frame.target ? frame.target->Width() : m_width;
  const int height = frame.target ? frame.target->Height() : m_height;
  if (!d.depthFbo) {
    glGenFramebuffers(1, &d.depthFbo);
    glGenTextures(1, &d.depthTexture);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, d.depthFbo);
  if (width != d.depthWidth || height != d.depthHeight) {
    glBindTexture(GL_TEXTURE_2D, d.depthTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Depth is read as it lies: no filtering between texels, no comparison.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, d.depthTexture, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    d.depthWidth = width;
    d.depthHeight = height;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      LogError(fmt::format("RNDR: ERROR: the camera depth texture of {0}x{1} cannot be made", width, height));
    }
  }
  d.camera = frame;
  d.boundWidth = width;
  d.boundHeight = height;
  d.depthPass = true;
  // The whole texture starts far, so what lies outside the camera's viewport reads as nothing drawn.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear(GL_DEPTH_BUFFER_BIT);
  glViewport(static_cast<GLint>(frame.viewportPixels.x), static_cast<GLint>(frame.viewportPixels.y),
             static_cast<GLsizei>(frame.viewportPixels.z), static_cast<GLsizei>(frame.viewportPixels.w));
}

void GlDevice::EndDepthPass() {
  Impl& d = *m_impl;
  d.depthPass = false;
  d.BindDepthUnit(true);
}

void GlDevice::DropDepthTexture() { m_impl->BindDepthUnit(false); }

void GlDevice::Blit(Texture* source, RenderTexture* destination, const Material* material) {
  Impl& d = *m_impl;
  d.BindTarget(destination, m_width, m_height, true);
  glViewport(0, 0, d.boundWidth, d.boundHeight);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  Program* program = nullptr;
  Shader* shader = material ? material->GetShader().get() : nullptr;
  if (shader && shader->IsSupported()) program = d.ProgramFor(*shader, material);
  if (!program) program = &d.copy;
  glUseProgram(program->id);
  d.SetEngineUniforms(*program, Matrix4(1.0f), Matrix4(1.0f));
  if (program == &d.copy) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source ? d.Upload(*source)->texture : d.Upload(*Texture::Builtin("black"))->texture);
    glUniform1i(program->Location("_MainTex"), 0);
    glUniform4f(program->Location("_Color"), 1, 1, 1, 1);
  } else {
    d.BindProperties(*program, *shader, material, nullptr, source);
  }
  d.BeginCounting();
  d.DrawQuad();
  d.EndCounting("full-screen pass", shader ? shader->Name() : "copy");
  glDepthMask(GL_TRUE);
}

bool GlDevice::ReadScreen(Texture& into) {
  // The picture is where this frame drew it (the window's back buffer before Present swaps it).
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_impl->screen == Impl::Screen::Window ? 0 : m_impl->FrameImage());
  into.Resize(m_width, m_height);
  std::vector<uint8_t> pixels(static_cast<size_t>(m_width) * m_height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // The picture is opaque whatever the shaders wrote into alpha.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return into.SetPixelData(pixels);
}

bool GlDevice::ReadKeptPicture(Texture& into) {
  Impl& d = *m_impl;
  if (d.kept == Impl::Kept::None) return false;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, d.kept == Impl::Kept::Window ? 0 : d.FrameImage());
  into.Resize(m_width, m_height);
  std::vector<uint8_t> pixels(static_cast<size_t>(m_width) * m_height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return into.SetPixelData(pixels);
}

bool GlDevice::Prepare(Shader& shader) {
  if (!shader.IsSupported()) return false;
  return m_impl->ProgramFor(shader, nullptr) != nullptr;
}

void GlDevice::DrawOverlayText(const std::vector<std::string>& lines) {
  Impl& d = *m_impl;
  if (lines.empty()) return;
  std::string text;
  for (const auto& l : lines) text += (text.empty() ? "" : "\n") + l;
  if (text != d.overlayText || !d.overlayTexture) {
    d.overlayText = text;
    d.overlayTexture = RenderText(text, 16, Color(1, 1, 1, 1), Color(0, 0, 0, 0.6f));
  }
  if (!d.overlayTexture) return;
  glBindFramebuffer(GL_FRAMEBUFFER, d.ScreenFbo(m_width, m_height, false));
  const int w = std::min(d.overlayTexture->Width(), m_width), h = std::min(d.overlayTexture->Height(), m_height);
  glViewport(0, m_height - h, w, h);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(d.copy.id);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, d.Upload(*d.overlayTexture)->texture);
  glUniform1i(d.copy.Location("_MainTex"), 0);
  glUniform4f(d.copy.Location("_Color"), 1, 1, 1, 1);
  d.DrawQuad();
  glDisable(GL_BLEND);
}

bool GlDevice::KeepPicture(bool keep) {
  Impl& d = *m_impl;
  d.keepPicture = keep;
  d.inPlace = false;
  if (!keep) return false;
  d.inPlace = d.CanShowInPlace(m_width, m_height);
  d.screen = d.inPlace ? Impl::Screen::Window : Impl::Screen::Image;
  return d.kept == (d.inPlace ? Impl::Kept::Window : Impl::Kept::Image);
}

void GlDevice::ClipTo(const Vector4* rect) {
  Impl& d = *m_impl;
  d.clipped = rect != nullptr;
  if (!rect) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  d.clip[0] = static_cast<GLint>(rect->x);
  d.clip[1] = static_cast<GLint>(rect->y);
  d.clip[2] = std::max(0, static_cast<GLint>(rect->z));
  d.clip[3] = std::max(0, static_cast<GLint>(rect->w));
  d.frameClipped = true;
  d.redrawn.push_back({d.clip[0], d.clip[1], d.clip[2], d.clip[3]});
  glEnable(GL_SCISSOR_TEST);
  glScissor(d.clip[0], d.clip[1], d.clip[2], d.clip[3]);
}

bool GlDevice::SavePart(int slot, const Vector4& rect) {
  Impl& d = *m_impl;
  if (slot < 0) return false;
  const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
  const int w = static_cast<int>(rect.z), h = static_cast<int>(rect.w);
  if (w <= 0 || h <= 0) return false;
  if (d.saved.size() <= static_cast<size_t>(slot)) d.saved.resize(static_cast<size_t>(slot) + 1);
  Impl::Saved& saved = d.saved[static_cast<size_t>(slot)];
  GLint drawing = 0, renderbuffer = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
  if (!saved.fbo) {
    glGenFramebuffers(1, &saved.fbo);
    glGenRenderbuffers(1, &saved.color);
  }
  if (saved.width != w || saved.height != h) {
    glBindRenderbuffer(GL_RENDERBUFFER, saved.color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, saved.fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, saved.color);
    saved.width = w;
    saved.height = h;
  }
  glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
  // The clip rectangle would cut the copy's destination: it is lifted for the copy.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(drawing));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, saved.fbo);
  const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) glBlitFramebuffer(x, y, x + w, y + h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  if (d.clipped) glEnable(GL_SCISSOR_TEST);
  if (!complete) saved.width = saved.height = 0;
  return complete;
}

void GlDevice::RestorePart(int slot, const Vector4& from, const Vector4& rect) {
  Impl& d = *m_impl;
  if (slot < 0 || static_cast<size_t>(slot) >= d.saved.size() || !d.saved[static_cast<size_t>(slot)].fbo) return;
  const Impl::Saved& saved = d.saved[static_cast<size_t>(slot)];
  const int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
  const int w = static_cast<int>(rect.z), h = static_cast<int>(rect.w);
  const int sx = x - static_cast<int>(from.x), sy = y - static_cast<int>(from.y);
  if (w <= 0 || h <= 0 || sx < 0 || sy < 0 || sx + w > saved.width || sy + h > saved.height) return;
  GLint drawing = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, saved.fbo);
  glBlitFramebuffer(sx, sy, sx + w, sy + h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
  if (d.clipped) glEnable(GL_SCISSOR_TEST);
}

void GlDevice::Present(int drawableWidth, int drawableHeight, const Vector4& fit) {
  Impl& d = *m_impl;
  ++d.framesCounted;
  const bool drawnInWindow = d.screen == Impl::Screen::Window;
  d.screen = Impl::Screen::Undecided;
  // The copy into the window is whole, whatever the frame was clipped to.
  d.clipped = false;
  glDisable(GL_SCISSOR_TEST);
  // Rectangles are shown only of a window the frame's size: the window system refuses (and ends the
  // program for) a copy reaching past the window, which a size change during the frame could bring.
  d.presentedInPlace = drawnInWindow && d.inPlace && d.keepPicture && drawableWidth == m_width && drawableHeight == m_height;
  d.kept = !d.keepPicture ? Impl::Kept::None : d.presentedInPlace ? Impl::Kept::Window
                          : drawnInWindow                         ? Impl::Kept::None
                                                                  : Impl::Kept::Image;
  if (d.presentedInPlace) {
    // The back buffer stays as drawn: the window is shown what this frame redrew.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!d.frameClipped) d.redrawn.assign(1, {0, 0, m_width, m_height});
    for (const auto& r : d.redrawn) {
      d.windowRects.Show(r[0], r[1], r[2], r[3]);
    }
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (drawnInWindow) return;  // the picture is already there, covering the whole window
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableWidth, drawableHeight);
  // The bars beside the picture are cleared only when there are any.
  const bool covers = fit.x <= 0.5f && fit.y <= 0.5f && fit.z >= drawableWidth - 1.0f && fit.w >= drawableHeight - 1.0f;
  if (!covers) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_impl->FrameImage());
  glBlitFramebuffer(0, 0, m_width, m_height, static_cast<GLint>(fit.x), static_cast<GLint>(fit.y),
                    static_cast<GLint>(fit.x + fit.z), static_cast<GLint>(fit.y + fit.w), GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlDevice::DrawsInWindow() const { return m_impl->screen == Impl::Screen::Window; }

bool GlDevice::PresentedInPlace() const { return m_impl->presentedInPlace; }

GlDevice::Counters GlDevice::TakeCounters() {
  Counters c = m_impl->counters;
  m_impl->counters = {};
  return c;
}

}  // namespace engine::sdl
