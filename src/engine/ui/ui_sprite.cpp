#include "engine/ui/ui_sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.h"
#include "engine/templates/property_io.h"

namespace engine {

namespace {

template <class E, size_t N>
E EnumFromName(const std::array<const char*, N>& names, const std::string& name, E fallback) {
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<E>(i);
  }
  return fallback;
}

constexpr std::array<const char*, 4> kTypeNames{"Simple", "Sliced", "Tiled", "Filled"};
constexpr std::array<const char*, 5> kFillNames{"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
constexpr std::array<const char*, 4> kFlipNames{"Nothing", "Horizontally", "Vertically", "Both"};

using Norm = UIBasicSprite::NormPoint;

// The part of a quadrant swept clockwise from direction d0 towards d1 by `t` of a right angle, as a
// convex quad in normalised quadrant coordinates (p along d0, q along d1, both 0..1).
std::array<Norm, 4> SweepQuad(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float angle = t * 1.57079632679f;
  float c = std::cos(angle), s = std::sin(angle);
  if (s <= c) {
    float e = c > 0 ? s / c : 1.0f;  // leaves through the far side p = 1
    return {{{0, 0}, {1, 0}, {1, e}, {1, e}}};
  }
  float e = s > 0 ? c / s : 0.0f;  // leaves through q = 1
  return {{{0, 0}, {1, 0}, {1, 1}, {e, 1}}};
}

struct Quadrant {
  Norm origin;  // in the rectangle's 0..1 space
  Norm d0, d1;  // the quadrant's axes, scaled to its size
};

// A corner of a clipped piece: its position and its texture coordinate.
struct ClipVertex {
  float x, y, u, v;
};

// Cuts a convex polygon down to the part inside another convex polygon (Sutherland-Hodgman); positions
// and texture coordinates are interpolated together, so the image stays where it was on the kept part.
std::vector<ClipVertex> ClipConvex(std::vector<ClipVertex> poly, const std::vector<Vector2>& window) {
  int n = static_cast<int>(window.size());
  float twiceArea = 0;
  for (int i = 0; i < n; ++i) {
    const Vector2& a = window[i];
    const Vector2& b = window[(i + 1) % n];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  if (std::fabs(twiceArea) < 1e-6f) return {};
  const float orientation = twiceArea > 0 ? 1.0f : -1.0f;  // inside lies left of each edge when anticlockwise
  for (int i = 0; i < n && !poly.empty(); ++i) {
    const Vector2& a = window[i];
    const Vector2& b = window[(i + 1) % n];
    float ex = b.x - a.x, ey = b.y - a.y;
    if (ex * ex + ey * ey < 1e-12f) continue;  // a repeated corner
    auto side = [&](const ClipVertex& p) { return orientation * (ex * (p.y - a.y) - ey * (p.x - a.x)); };
    std::vector<ClipVertex> out;
    out.reserve(poly.size() + 2);
    for (size_t k = 0; k < poly.size(); ++k) {
      const ClipVertex& p = poly[k];
      const ClipVertex& q = poly[(k + 1) % poly.size()];
      float sp = side(p), sq = side(q);
      if (sp >= 0) out.push_back(p);
      if ((sp >= 0) != (sq >= 0)) {
        float t = sp / (sp - sq);
        out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t});
      }
    }
    poly = std::move(out);
  }
  return poly;
}

// A convex polygon as quads of the geometry: a fan from its first corner, two triangles a quad (the last
// one repeats a corner when the count is odd).
void AddConvex(UIGeometry& geometry, const std::vector<ClipVertex>& poly, const Color& color) {
  int n = static_cast<int>(poly.size());
  for (int i = 1; i + 1 < n; i += 2) {
    const ClipVertex* c[4] = {&poly[0], &poly[i], &poly[i + 1], &poly[std::min(i + 2, n - 1)]};
    Vector2 pos[4], tex[4];
    for (int k = 0; k < 4; ++k) {
      pos[k] = {c[k]->x, c[k]->y};
      tex[k] = {c[k]->u, c[k]->v};
    }
    geometry.AddQuad(pos, tex, color);
  }
}

}  // namespace

void UIBasicSprite::SetType(Type type) {
  m_type = type;
  MarkChanged();
}
void UIBasicSprite::SetFillDirection(FillDirection direction) {
  m_fillDirection = direction;
  MarkChanged();
}
void UIBasicSprite::SetFillAmount(float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == m_fillAmount) return;
  m_fillAmount = amount;
  MarkChanged();
}
void UIBasicSprite::SetInvert(bool invert) {
  m_invert = invert;
  MarkChanged();
}
void UIBasicSprite::SetFlip(Flip flip) {
  m_flip = flip;
  MarkChanged();
}

void UIBasicSprite::FillRegion(UIGeometry& geometry, Vector4 uv, Vector2 pixelSize, Vector4 border) {
  if (m_flip == Flip::Horizontally || m_flip == Flip::Both) std::swap(uv.x, uv.z);
  if (m_flip == Flip::Vertically || m_flip == Flip::Both) std::swap(uv.y, uv.w);
  UIRect r = LocalRect();
  const Color& color = m_color;
  float w = r.Width(), h = r.Height();
  // Maps a normalised point to a vertex: position in the rectangle, uv in the region (v0 is the top).
  auto vertex = [&](Norm n, Vector2& pos, Vector2& tex) {
    pos = {r.xMin + n.x * w, r.yMin + n.y * h};
    tex = {uv.x + n.x * (uv.z - uv.x), uv.w + n.y * (uv.y - uv.w)};
  };
  auto addNormQuad = [&](const std::array<Norm, 4>& q) {
    Vector2 pos[4], tex[4];
    for (int i = 0; i < 4; ++i) vertex(q[i], pos[i], tex[i]);
    geometry.AddQuad(pos, tex, color);
  };

  switch (m_type) {
    case Type::Simple:
      geometry.AddQuad(r.xMin, r.yMin, r.xMax, r.yMax, uv.x, uv.y, uv.z, uv.w, color);
      return;
    case Type::Sliced: {
      if (m_fillAmount <= 0.0f) return;
      // Borders keep their pixel size; on a widget smaller than its borders they shrink, on both axes by
      // the same factor, so rounded corners stay round (a 40-unit bar of 26-pixel borders gets round caps,
      // not squashed ones).
      float bl = border.x, bb = border.y, br = border.z, bt = border.w;
      float shrink = std::min(bl + br > w && bl + br > 0 ? w / (bl + br) : 1.0f,
                              bb + bt > h && bb + bt > 0 ? h / (bb + bt) : 1.0f);
      float sx = shrink, sy = shrink;
      float xs[4] = {r.xMin, r.xMin + bl * sx, r.xMax - br * sx, r.xMax};
      float ys[4] = {r.yMin, r.yMin + bb * sy, r.yMax - bt * sy, r.yMax};
      float pw = std::max(pixelSize.x, 1.0f), ph = std::max(pixelSize.y, 1.0f);
      float du = uv.z - uv.x, dv = uv.w - uv.y;  // v grows downwards in the image
      float us[4] = {uv.x, uv.x + du * bl / pw, uv.z - du * br / pw, uv.z};
      float vs[4] = {uv.w, uv.w - dv * bb / ph, uv.y + dv * bt / ph, uv.y};
      // A fill below 1 cuts the nine-slice layout itself, so the kept end keeps its corners and the cut
      // is a clean edge (a progress bar's rounded left cap stays round at any amount).
      std::vector<std::vector<Vector2>> windows;
      if (m_fillAmount < 1.0f) {
        for (const auto& quad : FillShapes()) {
          std::vector<Vector2> window;
          for (const Norm& n : quad) window.push_back({r.xMin + n.x * w, r.yMin + n.y * h});
          windows.push_back(std::move(window));
        }
      }
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
          if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
          if (windows.empty()) {
            geometry.AddQuad(xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y + 1], us[x + 1], vs[y], color);
            continue;
          }
          const std::vector<ClipVertex> slice = {{xs[x], ys[y], us[x], vs[y]},
                                                 {xs[x], ys[y + 1], us[x], vs[y + 1]},
                                                 {xs[x + 1], ys[y + 1], us[x + 1], vs[y + 1]},
                                                 {xs[x + 1], ys[y], us[x + 1], vs[y]}};
          for (const auto& window : windows) AddConvex(geometry, ClipConvex(slice, window), color);
        }
      }
      return;
    }
    case Type::Tiled: {
      float tw = std::max(pixelSize.x, 1.0f), th = std::max(pixelSize.y, 1.0f);
      for (float y = r.yMin; y < r.yMax - 0.01f; y += th) {
        float y1 = std::min(y + th, r.yMax);
        float fy = (y1 - y) / th;
        for (float x = r.xMin; x < r.xMax - 0.01f; x += tw) {
          float x1 = std::min(x + tw, r.xMax);
          float fx = (x1 - x) / tw;
          geometry.AddQuad(x, y, x1, y1, uv.x, uv.w + (uv.y - uv.w) * fy, uv.x + (uv.z - uv.x) * fx, uv.w, color);
        }
      }
      return;
    }
    case Type::Filled:
      break;
  }

  for (const auto& quad : FillShapes()) addNormQuad(quad);
}

std::vector<std::array<UIBasicSprite::NormPoint, 4>> UIBasicSprite::FillShapes() const {
  std::vector<std::array<Norm, 4>> shapes;
  float f = m_fillAmount;
  if (f <= 0.0f) return shapes;
  switch (m_fillDirection) {
    case FillDirection::Horizontal: {
      float a = m_invert ? 1.0f - f : 0.0f, b = m_invert ? 1.0f : f;
      shapes.push_back({{{a, 0}, {a, 1}, {b, 1}, {b, 0}}});
      return shapes;
    }
    case FillDirection::Vertical: {
      float a = m_invert ? 1.0f - f : 0.0f, b = m_invert ? 1.0f : f;
      shapes.push_back({{{0, a}, {0, b}, {1, b}, {1, a}}});
      return shapes;
    }
    default:
      break;
  }
  // Radial fills sweep clockwise (counter-clockwise when inverted) through one, two or four quadrants.
  std::vector<Quadrant> quadrants;
  if (m_fillDirection == FillDirection::Radial90) {
    quadrants = {{{0, 0}, {0, 1}, {1, 0}}};
  } else if (m_fillDirection == FillDirection::Radial180) {
    quadrants = {{{0.5f, 0}, {-0.5f, 0}, {0, 1}}, {{0.5f, 0}, {0, 1}, {0.5f, 0}}};
  } else {
    quadrants = {{{0.5f, 0.5f}, {0, 0.5f}, {0.5f, 0}},
                 {{0.5f, 0.5f}, {0.5f, 0}, {0, -0.5f}},
                 {{0.5f, 0.5f}, {0, -0.5f}, {-0.5f, 0}},
                 {{0.5f, 0.5f}, {-0.5f, 0}, {0, 0.5f}}};
  }
  int n = static_cast<int>(quadrants.size());
  for (int i = 0; i < n; ++i) {
    float t = std::clamp(f * n - i, 0.0f, 1.0f);
    if (t <= 0.0f) break;
    const Quadrant& qd = quadrants[i];
    std::array<Norm, 4> sweep = SweepQuad(t);
    std::array<Norm, 4> out;
    for (int k = 0; k < 4; ++k) {
      // Each sweep point p along d0 and q along d1: origin + p*d0 + q*d1.
      float px = qd.origin.x + sweep[k].x * qd.d0.x + sweep[k].y * qd.d1.x;
      float py = qd.origin.y + sweep[k].x * qd.d0.y + sweep[k].y * qd.d1.y;
      out[k] = {m_invert ? 1.0f - px : px, py};
    }
    shapes.push_back(out);
  }
  return shapes;
}

void UIBasicSprite::Properties(PropertyIO& io) {
  UIWidget::Properties(io);
  if (!io.IsReading()) {
    m_typeName = kTypeNames[static_cast<int>(m_type)];
    m_fillDirectionName = kFillNames[static_cast<int>(m_fillDirection)];
    m_flipName = kFlipNames[static_cast<int>(m_flip)];
  }
  io.Field("type", m_typeName);
  io.Field("fillDirection", m_fillDirectionName);
  io.Field("fillAmount", m_fillAmount);
  io.Field("invert", m_invert);
  io.Field("flip", m_flipName);
  if (io.IsReading()) {
    m_type = EnumFromName(kTypeNames, m_typeName, Type::Simple);
    m_fillDirection = EnumFromName(kFillNames, m_fillDirectionName, FillDirection::Radial360);
    m_flip = EnumFromName(kFlipNames, m_flipName, Flip::Nothing);
    m_fillAmount = std::clamp(m_fillAmount, 0.0f, 1.0f);
  }
}

// --- UISprite ---

void UISprite::SetAtlas(std::shared_ptr<UIAtlas> atlas) {
  m_atlas = std::move(atlas);
  m_atlasPath = m_atlas ? m_atlas->Name() : std::string();
  MarkChanged();
}

void UISprite::SetSpriteName(std::string name) {
  if (name == m_spriteName) return;
  m_spriteName = std::move(name);
  if (m_atlas && !m_spriteName.empty() && !m_atlas->GetSprite(m_spriteName)) {
    LogWarning(fmt::format(
        "UIKT: the atlas \"{0}\" has no sprite \"{1}\" ({2})",
        m_atlas->Name(), m_spriteName, Name()));
  }
  MarkChanged();
}

const UISpriteData* UISprite::Sprite() const { return m_atlas ? m_atlas->GetSprite(m_spriteName) : nullptr; }

std::shared_ptr<UIImage> UISprite::MainImage() const { return Sprite() ? m_atlas->Image() : nullptr; }

void UISprite::Fill(UIGeometry& geometry) {
  const UISpriteData* s = Sprite();
  if (!s) return;
  const auto& image = m_atlas->Image();
  float iw = static_cast<float>(image->Width()), ih = static_cast<float>(image->Height());
  Vector4 uv(s->x / iw, s->y / ih, (s->x + s->width) / iw, (s->y + s->height) / ih);
  FillRegion(geometry, uv, {static_cast<float>(s->width), static_cast<float>(s->height)},
             {static_cast<float>(s->borderLeft), static_cast<float>(s->borderBottom), static_cast<float>(s->borderRight),
              static_cast<float>(s->borderTop)});
}

void UISprite::MakePixelPerfect() {
  const UISpriteData* s = Sprite();
  if (!s) return;
  if (m_type == Type::Sliced || m_type == Type::Tiled) {
    SetSize(std::max(m_width, s->borderLeft + s->borderRight), std::max(m_height, s->borderBottom + s->borderTop));
  } else {
    SetSize(s->width, s->height);
  }
}

void UISprite::Awake() {
  UIBasicSprite::Awake();
  if (!m_atlas) {
    m_atlas = UIAtlas::Load(m_atlasPath);
    if (m_atlas && !m_spriteName.empty() && !m_atlas->GetSprite(m_spriteName)) {
      LogWarning(fmt::format("UIKT: the atlas \"{0}\" has no sprite \"{1}\" ({2})", m_atlasPath, m_spriteName, Name()));
    }
  }
}

void UISprite::Properties(PropertyIO& io) {
  UIBasicSprite::Properties(io);
  io.Field("atlas", m_atlasPath);
  io.Field("sprite", m_spriteName);
  if (io.IsReading()) m_atlas = nullptr;  // loaded when the sprite wakes
}

// --- UITexture ---

void UITexture::SetTexture(std::shared_ptr<UIImage> texture) {
  m_texture = std::move(texture);
  MarkChanged();
}

void UITexture::SetUVRect(const Vector4& rect) {
  m_uvRect = rect;
  MarkChanged();
}

void UITexture::Fill(UIGeometry& geometry) {
  if (!m_texture) return;
  Vector4 uv(m_uvRect.x, m_uvRect.y, m_uvRect.x + m_uvRect.z, m_uvRect.y + m_uvRect.w);
  FillRegion(geometry, uv,
             {m_texture->Width() * std::fabs(m_uvRect.z), m_texture->Height() * std::fabs(m_uvRect.w)}, {0, 0, 0, 0});
}

void UITexture::MakePixelPerfect() {
  if (!m_texture) return;
  SetSize(static_cast<int>(std::lround(m_texture->Width() * std::fabs(m_uvRect.z))),
          static_cast<int>(std::lround(m_texture->Height() * std::fabs(m_uvRect.w))));
}

void UITexture::Awake() {
  UIBasicSprite::Awake();
  if (!m_texture && !m_texturePath.empty()) m_texture = UIImage::Load(m_texturePath);
}

void UITexture::Properties(PropertyIO& io) {
  UIBasicSprite::Properties(io);
  io.Field("texture", m_texturePath);
  io.Field("uvRect", m_uvRect);
  if (io.IsReading() && !m_texturePath.empty()) m_texture = nullptr;
}

}  // namespace engine
