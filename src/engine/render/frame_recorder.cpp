#include "engine/render/frame_recorder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/render/material.h"
#include "engine/render/material_properties.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_capture.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/quad_texels.h"
#include "engine/render/vertex_placement.h"

namespace engine {

namespace {

constexpr uint64_t kPrime = 0x100000001b3ULL;
constexpr uint64_t kSeed = 0xcbf29ce484222325ULL;
// Changed mesh data fingerprinted in one frame at most; a frame with more is simply drawn.
constexpr size_t kMeshBytesPerFrame = 4u << 20;

// A 64-bit fingerprint, eight bytes at a time.
uint64_t MixBytes(uint64_t h, const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  while (size >= 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * kPrime;
    h ^= h >> 29;
    p += 8;
    size -= 8;
  }
  uint64_t tail = 0;
  std::memcpy(&tail, p, size);
  h = (h ^ tail ^ (static_cast<uint64_t>(size) << 56)) * kPrime;
  return h ^ (h >> 31);
}

template <class T>
uint64_t MixVector(uint64_t h, const std::vector<T>& values) {
  const uint64_t n = values.size();
  h = MixBytes(h, &n, sizeof n);
  return values.empty() ? h : MixBytes(h, values.data(), values.size() * sizeof(T));
}

// Whether every pixel of `inner` lies in `outer`.
bool Inside(const FrameRecorder::Box& inner, const FrameRecorder::Box& outer) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// A piece's fingerprint with its pixels, for comparing the pieces under a saved part.
uint64_t PieceKey(const FrameRecorder::Piece& piece) { return MixBytes(piece.print, &piece.box, sizeof piece.box); }

Vector4 RectOf(const FrameRecorder::Box& b) {
  return Vector4(static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1 - b.x0),
                 static_cast<float>(b.y1 - b.y0));
}

// Saved parts kept at most; pixels a part is saved larger than its damaged rectangle, so that the
// rectangles of a pulsing widget fit in it; and the fewest pieces under a part for saving it to pay.
constexpr size_t kMostSavedParts = 8;
constexpr int kSavedMargin = 8;
constexpr size_t kFewestUnder = 3;

// Pixels a rasterised triangle can reach beyond its vertices' box (rounding, a filtered edge).
constexpr int kBoxMargin = 2;
// A frame whose damage covers more than this share of the target is drawn whole.
constexpr double kWholeShare = 0.6;
// What one more clipped replay costs, as pixels of redrawn area: rectangles are merged when the merged
// one is larger by less than this.
constexpr int64_t kPassPixels = 96 * 96;
// A mesh of more quads than this is matched as one piece.
constexpr size_t kMostQuads = 4096;
// Edits between two frames' pieces past which the changed middle is taken as changed whole.
constexpr int kMostEdits = 400;
// And the matching's work at most, in piece comparisons.
constexpr size_t kMostMatchSteps = 200000;
// More damaged boxes than kGridCells squared are gathered on a grid of that many cells a side.
constexpr int kGridCells = 8;
// Frames between two sweeps of the opacity kept for textures that are gone.
constexpr uint64_t kOpacitySweepFrames = 600;
// Frames in a row that changed almost everywhere, after which the pieces rest for kRestFrames frames. A
// rest that ends in another such frame is followed at once by a rest twice as long, up to kMostRestFrames
// (a run of the game changes everywhere for minutes: its frames are diffed about once in that many).
constexpr int kWholeStreak = 30;
constexpr int kRestFrames = 30;
constexpr int kMostRestFrames = 240;

}  // namespace

std::vector<FrameRecorder::Box> FrameRecorder::Damage(const std::vector<Piece>& shown, const std::vector<Piece>& next,
                                                      size_t maxBoxes) {
  std::vector<Box> boxes;
  auto same = [](const Piece& a, const Piece& b) { return !a.changing && !b.changing && a.print == b.print && a.box == b.box; };
  // The common start and end, then the longest common subsequence of the middle (small in practice:
  // what changed); a middle too large to match is damage whole.
  size_t head = 0;
  while (head < shown.size() && head < next.size() && same(shown[head], next[head])) ++head;
  size_t tail = 0;
  while (tail < shown.size() - head && tail < next.size() - head &&
         same(shown[shown.size() - 1 - tail], next[next.size() - 1 - tail])) {
    ++tail;
  }
  const size_t n = shown.size() - head - tail, m = next.size() - head - tail;
  std::vector<bool> shownMatched(n, false), nextMatched(m, false);
  bool byPlace = false;
  if (n == m && n > 0) {
    // The same number of pieces, most of them in their places: a piece changed in place is the common
    // case (a widget moving, an instance turning), and matching place by place is then exact and cheap.
    size_t differing = 0;
    for (size_t i = 0; i < n; ++i) differing += !same(shown[head + i], next[head + i]);
    if (differing <= 32 || differing * 8 <= n) {
      byPlace = true;
      for (size_t i = 0; i < n; ++i) shownMatched[i] = nextMatched[i] = same(shown[head + i], next[head + i]);
    }
  }
  if (n > 0 && m > 0 && !byPlace) {
    // The shortest edit script of the middles (Myers): `trace[d]` is the furthest reach on each diagonal
    // after d edits; a middle needing more edits than allowed is left unmatched (all damage).
    const Piece* a = shown.data() + head;
    const Piece* b = next.data() + head;
    const int N = static_cast<int>(n), M = static_cast<int>(m);
    // Bounded work: a long list with many edits is a frame that changed almost everywhere anyway.
    const int most = std::min({kMostEdits, N + M, std::max(8, static_cast<int>(kMostMatchSteps / static_cast<size_t>(N + M)))});
    std::vector<std::vector<int>> trace;
    std::vector<int> reach(2 * static_cast<size_t>(most) + 3, 0);
    const int off = most + 1;
    int found = -1;
    for (int d = 0; d <= most && found < 0; ++d) {
      trace.push_back(reach);
      for (int k = -d; k <= d; k += 2) {
        int x = (k == -d || (k != d && reach[off + k - 1] < reach[off + k + 1])) ? reach[off + k + 1] : reach[off + k - 1] + 1;
        int y = x - k;
        while (x < N && y < M && same(a[x], b[y])) {
          ++x;
          ++y;
        }
        reach[off + k] = x;
        if (x >= N && y >= M) {
          found = d;
          break;
        }
      }
    }
    if (found >= 0) {
      int x = N, y = M;
      for (int d = found; d > 0; --d) {
        const std::vector<int>& before = trace[static_cast<size_t>(d)];
        const int k = x - y;
        const int prevK = (k == -d || (k != d && before[off + k - 1] < before[off + k + 1])) ? k + 1 : k - 1;
        const int prevX = before[off + prevK], prevY = prevX - prevK;
        while (x > prevX && y > prevY) {
          shownMatched[static_cast<size_t>(--x)] = true;
          nextMatched[static_cast<size_t>(--y)] = true;
        }
        x = prevX;
        y = prevY;
      }
      while (x > 0 && y > 0) {
        shownMatched[static_cast<size_t>(--x)] = true;
        nextMatched[static_cast<size_t>(--y)] = true;
      }
    }
  }
  // A changed piece under the opaque cover of a piece that both frames draw, after which nothing reads
  // the depth buffer, shows nothing of itself in either frame: the cover and what follows it paint those
  // pixels the same in both (what follows and changed is damage of its own).
  auto covers = [head](const std::vector<Piece>& pieces, const std::vector<bool>& middleMatched) {
    std::vector<size_t> found;
    for (size_t i = pieces.size(); i-- > 0;) {
      if (pieces[i].readsDepth) break;
      const bool matched = i < head || i - head >= middleMatched.size() || middleMatched[i - head];
      if (matched && !pieces[i].cover.Empty()) found.push_back(i);
    }
    return found;
  };
  auto hidden = [](const std::vector<Piece>& pieces, const std::vector<size_t>& found, size_t i) {
    for (size_t j : found) {
      if (j <= i) break;
      if (Inside(pieces[i].box, pieces[j].cover)) return true;
    }
    return false;
  };
  const std::vector<size_t> shownCovers = covers(shown, shownMatched), nextCovers = covers(next, nextMatched);
  for (size_t i = 0; i < n; ++i) {
    if (!shownMatched[i] && !shown[head + i].box.Empty() && !hidden(shown, shownCovers, head + i)) {
      boxes.push_back(shown[head + i].box);
    }
  }
  for (size_t j = 0; j < m; ++j) {
    if (!nextMatched[j] && !next[head + j].box.Empty() && !hidden(next, nextCovers, head + j)) {
      boxes.push_back(next[head + j].box);
    }
  }
  auto join = [](const Box& a, const Box& b) {
    return Box{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
  };
  // Many boxes (a frame that changed in many places) are first gathered into the cells of a coarse grid
  // over them: each cell keeps the box of what falls in it, so the merging below stays cheap.
  if (boxes.size() > static_cast<size_t>(kGridCells * kGridCells)) {
    Box all = boxes.front();
    for (const Box& b : boxes) all = join(all, b);
    const int cw = std::max(1, (all.x1 - all.x0 + kGridCells - 1) / kGridCells);
    const int ch = std::max(1, (all.y1 - all.y0 + kGridCells - 1) / kGridCells);
    std::vector<Box> cells(static_cast<size_t>(kGridCells * kGridCells));
    for (const Box& b : boxes) {
      for (int cy = (b.y0 - all.y0) / ch; cy <= std::min(kGridCells - 1, (b.y1 - 1 - all.y0) / ch); ++cy) {
        for (int cx = (b.x0 - all.x0) / cw; cx <= std::min(kGridCells - 1, (b.x1 - 1 - all.x0) / cw); ++cx) {
          const Box cell{all.x0 + cx * cw, all.y0 + cy * ch, all.x0 + (cx + 1) * cw, all.y0 + (cy + 1) * ch};
          const Box part{std::max(b.x0, cell.x0), std::max(b.y0, cell.y0), std::min(b.x1, cell.x1), std::min(b.y1, cell.y1)};
          if (part.Empty()) continue;
          Box& kept = cells[static_cast<size_t>(cy * kGridCells + cx)];
          kept = kept.Empty() ? part : join(kept, part);
        }
      }
    }
    boxes.clear();
    for (const Box& c : cells) {
      if (!c.Empty()) boxes.push_back(c);
    }
  }
  // Merge while it costs little, then down to the most boxes allowed, cheapest merge first.
  for (bool merged = true; merged && boxes.size() > 1;) {
    merged = false;
    int64_t bestGrowth = 0;
    size_t bi = 0, bj = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        // Each rectangle is redrawn from a start of its own (the frame's clear, a cover, a saved part), so
        // two that overlap may stay apart: their common pixels come out the same from either. Merging pays
        // only where the merged one adds fewer pixels than a replay costs (two boxes across each other
        // would otherwise become the whole square around them).
        const int64_t growth = join(boxes[i], boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
        const bool cheap = growth < kPassPixels;
        if ((cheap || boxes.size() > maxBoxes) && (!merged || growth < bestGrowth)) {
          merged = true;
          bestGrowth = growth;
          bi = i;
          bj = j;
        }
      }
    }
    if (merged) {
      boxes[bi] = join(boxes[bi], boxes[bj]);
      boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
    }
  }
  return boxes;
}

int FrameRecorder::LastCover(const std::vector<Piece>& pieces, const Box& box) {
  for (size_t i = pieces.size(); i-- > 0;) {
    if (pieces[i].readsDepth) return -1;
    if (!pieces[i].cover.Empty() && Inside(box, pieces[i].cover)) return static_cast<int>(i);
  }
  return -1;
}

FrameRecorder::Counters FrameRecorder::TakeCounters() {
  const Counters c = m_counters;
  m_counters = {};
  return c;
}

FrameRecorder::Box FrameRecorder::ViewportBox(const CameraFrame& frame) const {
  const Box target = TargetBox();
  const Vector4& v = frame.viewportPixels;
  Box box{static_cast<int>(std::floor(v.x)), static_cast<int>(std::floor(v.y)), static_cast<int>(std::ceil(v.x + v.z)),
          static_cast<int>(std::ceil(v.y + v.w))};
  return Box{std::max(box.x0, target.x0), std::max(box.y0, target.y0), std::min(box.x1, target.x1),
             std::min(box.y1, target.y1)};
}

FrameRecorder::Box FrameRecorder::DrawBox(const MeshPrint& mesh, const Matrix4* models, int count,
                                          const CameraFrame& frame) const {
  if (mesh.empty) return Box{};
  Vector3 corners[8];
  for (int corner = 0; corner < 8; ++corner) {
    corners[corner] = Vector3((corner & 1) ? mesh.high.x : mesh.low.x, (corner & 2) ? mesh.high.y : mesh.low.y,
                              (corner & 4) ? mesh.high.z : mesh.low.z);
  }
  return PointsBox(corners, 8, models, count, frame);
}

FrameRecorder::Box FrameRecorder::PointsBox(const Vector3* points, size_t n, const Matrix4* models, int count,
                                            const CameraFrame& frame) const {
  const Box viewport = ViewportBox(frame);
  if (!models || count <= 0 || n == 0) return Box{};
  const Matrix4 viewProjection = frame.projection * frame.view;
  const Vector4& v = frame.viewportPixels;
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (int i = 0; i < count; ++i) {
    const Matrix4 m = viewProjection * models[i];
    for (size_t k = 0; k < n; ++k) {
      const Vector4 clip = m * Vector4(points[k], 1.0f);
      // A point at or behind the eye: the projection has no bound.
      if (!(clip.w > 1e-5f) || !std::isfinite(clip.x) || !std::isfinite(clip.y)) return viewport;
      const float px = v.x + (clip.x / clip.w * 0.5f + 0.5f) * v.z;
      const float py = v.y + (clip.y / clip.w * 0.5f + 0.5f) * v.w;
      x0 = std::min(x0, px);
      x1 = std::max(x1, px);
      y0 = std::min(y0, py);
      y1 = std::max(y1, py);
    }
  }
  const float limit = 1e6f;
  if (!(x0 > -limit && x1 < limit && y0 > -limit && y1 < limit)) return viewport;
  const Box box{static_cast<int>(std::floor(x0)) - kBoxMargin, static_cast<int>(std::floor(y0)) - kBoxMargin,
                static_cast<int>(std::ceil(x1)) + kBoxMargin, static_cast<int>(std::ceil(y1)) + kBoxMargin};
  return Box{std::max(box.x0, viewport.x0), std::max(box.y0, viewport.y0), std::min(box.x1, viewport.x1),
             std::min(box.y1, viewport.y1)};
}

FrameRecorder::Box FrameRecorder::QuadCover(const Mesh& mesh, size_t first, const Matrix4& model,
                                            const CameraFrame& frame, const Opacity& opacity) const {
  if (first + 4 > mesh.positions.size() || first + 4 > mesh.colors.size()) return Box{};
  if (!SamplesOnlyOpaque(mesh, first, opacity)) return Box{};
  for (size_t k = first; k < first + 4; ++k) {
    if (!(mesh.colors[k].a >= 1.0f)) return Box{};
  }
  const Matrix4 m = frame.projection * frame.view * model;
  const Vector4& v = frame.viewportPixels;
  float xs[4], ys[4];
  for (size_t k = 0; k < 4; ++k) {
    const Vector4 clip = m * Vector4(mesh.positions[first + k], 1.0f);
    if (!(clip.w > 1e-5f) || !std::isfinite(clip.x) || !std::isfinite(clip.y)) return Box{};
    xs[k] = v.x + (clip.x / clip.w * 0.5f + 0.5f) * v.z;
    ys[k] = v.y + (clip.y / clip.w * 0.5f + 0.5f) * v.w;
  }
  const float x0 = std::min({xs[0], xs[1], xs[2], xs[3]}), x1 = std::max({xs[0], xs[1], xs[2], xs[3]});
  const float y0 = std::min({ys[0], ys[1], ys[2], ys[3]}), y1 = std::max({ys[0], ys[1], ys[2], ys[3]});
  if (!(x1 - x0 < 1e6f && y1 - y0 < 1e6f)) return Box{};
  // Square on the screen: the corners go round the rectangle of their box, each on one of its corners and
  // each next one along an edge, so the two triangles 0 1 2 and 0 2 3 fill all of it.
  constexpr float kTolerance = 1e-3f;
  auto at = [&](float value, float a, float b) { return std::fabs(value - a) <= kTolerance || std::fabs(value - b) <= kTolerance; };
  int corners = 0;
  for (size_t k = 0; k < 4; ++k) {
    if (!at(xs[k], x0, x1) || !at(ys[k], y0, y1)) return Box{};
    const bool right = std::fabs(xs[k] - x1) <= kTolerance, top = std::fabs(ys[k] - y1) <= kTolerance;
    corners |= 1 << ((right ? 1 : 0) | (top ? 2 : 0));
    const size_t next = (k + 1) % 4;
    const bool sameX = std::fabs(xs[k] - xs[next]) <= kTolerance, sameY = std::fabs(ys[k] - ys[next]) <= kTolerance;
    if (sameX == sameY) return Box{};
  }
  if (corners != 0xf) return Box{};
  // The pixels whose centres lie inside, less one pixel each side for rounding.
  const Box box{static_cast<int>(std::ceil(x0)) + 1, static_cast<int>(std::ceil(y0)) + 1,
                static_cast<int>(std::floor(x1)) - 1, static_cast<int>(std::floor(y1)) - 1};
  const Box viewport = ViewportBox(frame);
  const Box clipped{std::max(box.x0, viewport.x0), std::max(box.y0, viewport.y0), std::min(box.x1, viewport.x1),
                    std::min(box.y1, viewport.y1)};
  return clipped.Empty() ? Box{} : clipped;
}

const FrameRecorder::Opacity* FrameRecorder::OpacityOf(const std::shared_ptr<const Texture>& texture) {
  if (!texture || dynamic_cast<const RenderTexture*>(texture.get())) return nullptr;
  if (auto it = m_opacity.find(texture.get()); it != m_opacity.end() && it->second.version == texture->Version() &&
                                                it->second.texture.lock() == texture) {
    return &it->second;
  }
  Opacity known;
  {
    known.texture = texture;
    known.version = texture->Version();
    const std::vector<uint8_t>& pixels = texture->Pixels();
    const int width = texture->Width(), height = texture->Height();
    known.width = width;
    known.height = height;
    const bool whole = texture->HasPixels() && width > 0 && height > 0 &&
                       pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    known.opaque = whole;
    for (size_t i = 3; known.opaque && i < pixels.size(); i += 4) known.opaque = pixels[i] == 255;
    // A clamped texture reads no texel past its edges, so a quad's texels lie within its coordinates'
    // rectangle: its blocks say whether they are all opaque.
    if (whole && !known.opaque && texture->Wrap() == TextureWrap::Clamp) {
      known.columns = (width + kOpaqueBlock - 1) / kOpaqueBlock;
      known.rows = (height + kOpaqueBlock - 1) / kOpaqueBlock;
      known.blocks.assign(static_cast<size_t>(known.columns) * static_cast<size_t>(known.rows), true);
      for (int y = 0; y < height; ++y) {
        const uint8_t* row = &pixels[static_cast<size_t>(y) * static_cast<size_t>(width) * 4];
        for (int x = 0; x < width; ++x) {
          if (row[static_cast<size_t>(x) * 4 + 3] != 255) {
            known.blocks[static_cast<size_t>(y / kOpaqueBlock) * static_cast<size_t>(known.columns) +
                         static_cast<size_t>(x / kOpaqueBlock)] = false;
          }
        }
      }
    }
  }
  Opacity& kept = m_opacity[texture.get()];
  kept = std::move(known);
  return &kept;
}

bool FrameRecorder::SamplesOnlyOpaque(const Mesh& mesh, size_t first, const Opacity& opacity) {
  if (opacity.opaque) return true;
  int x0, x1, y0, y1;
  if (opacity.columns == 0 || !QuadTexels(mesh, first, opacity.width, opacity.height, x0, y0, x1, y1)) return false;
  for (int by = y0 / kOpaqueBlock; by <= y1 / kOpaqueBlock; ++by) {
    for (int bx = x0 / kOpaqueBlock; bx <= x1 / kOpaqueBlock; ++bx) {
      if (!opacity.blocks[static_cast<size_t>(by) * static_cast<size_t>(opacity.columns) + static_cast<size_t>(bx)]) {
        return false;
      }
    }
  }
  return true;
}

bool FrameRecorder::PlacesByModel(const Shader& shader) {
  auto it = m_shaderPlacesByModel.find(shader.Id());
  if (it == m_shaderPlacesByModel.end()) {
    it = m_shaderPlacesByModel.emplace(shader.Id(), PlacesVerticesByModel(shader.VertexSource())).first;
  }
  return it->second;
}

void FrameRecorder::BeginFrame() {
  m_commands.clear();
  m_models.clear();
  m_textures.clear();
  m_meshPrints.swap(m_lastMeshPrints);
  m_meshPrints.clear();
  if (++m_opacitySweep >= kOpacitySweepFrames) {
    m_opacitySweep = 0;
    std::erase_if(m_opacity, [](const auto& entry) { return entry.second.texture.expired(); });
  }
  m_pieceCommands.clear();
  m_print = kSeed;
  m_moving = false;
  m_hashedBytes = 0;
  m_pieces.clear();
  // After a long run of frames that changed almost everywhere (a run of the game), the pieces are not
  // followed for a while: those frames are drawn whole anyway.
  m_building = Partial() && m_restFrames == 0;
  if (m_restFrames > 0) --m_restFrames;
  m_statePrint = kSeed;
  m_anyCommand = false;
  m_clearsFirst = false;
  // A capture reads this frame's own picture, so it is drawn as it comes.
  m_live = ScreenCapture::HasPending();
  m_device.BeginFrame();
}

void FrameRecorder::Mix(const void* bytes, size_t size) {
  m_print = MixBytes(m_print, bytes, size);
  m_piecePrint = MixBytes(m_piecePrint, bytes, size);
}

void FrameRecorder::MixFrame(const CameraFrame& f) {
  MixValue(f.view);
  MixValue(f.projection);
  MixValue(f.position);
  MixValue(f.clearColor);
  MixValue(f.viewportPixels);
  MixValue(f.nearClip);
  MixValue(f.farClip);
  MixValue(f.lightDirection);
  MixValue(f.ambient);
  const uint8_t flags = (f.clearColorBuffer ? 1 : 0) | (f.clearDepth ? 2 : 0) | (f.orthographic ? 4 : 0) | (f.fog ? 8 : 0);
  MixValue(flags);
}

void FrameRecorder::MixProperties(const MaterialProperties& properties) {
  MixValue(static_cast<uint64_t>(properties.Items().size()));
  for (const MaterialProperty& p : properties.Items()) {
    Mix(p.name.data(), p.name.size());
    MixValue(static_cast<int>(p.kind));
    MixValue(p.value);
    MixValue(p.scaleOffset);
    const Texture* texture = p.texture.get();
    MixValue(texture);
    if (texture) {
      MixValue(texture->Version());
      m_textures.push_back(p.texture);
    }
  }
}

bool FrameRecorder::MixMesh(const Mesh& mesh, MeshPrint& print) {
  auto last = m_lastMeshPrints.find(mesh.Id());
  if (last != m_lastMeshPrints.end() && last->second.version == mesh.Version()) {
    print = last->second;
  } else if (auto seen = m_meshPrints.find(mesh.Id()); seen != m_meshPrints.end() && seen->second.version == mesh.Version()) {
    print = seen->second;
  } else {
    const size_t bytes = mesh.positions.size() * sizeof(Vector3) + mesh.normals.size() * sizeof(Vector3) +
                         mesh.uvs.size() * sizeof(Vector2) + mesh.colors.size() * sizeof(Color) +
                         mesh.indices.size() * sizeof(uint32_t);
    m_hashedBytes += bytes;
    if (m_hashedBytes > kMeshBytesPerFrame) return false;
    uint64_t h = kSeed;
    h = MixVector(h, mesh.positions);
    h = MixVector(h, mesh.normals);
    h = MixVector(h, mesh.uvs);
    h = MixVector(h, mesh.colors);
    h = MixVector(h, mesh.indices);
    print = MeshPrint{mesh.Version(), h};
    const size_t n = mesh.positions.size();
    bool quads = n >= 8 && n % 4 == 0 && mesh.indices.size() == n / 4 * 6 && n / 4 <= kMostQuads;
    static constexpr uint32_t kPattern[6] = {0, 1, 2, 0, 2, 3};
    for (size_t i = 0; quads && i < mesh.indices.size(); ++i) {
      quads = mesh.indices[i] == static_cast<uint32_t>(i / 6 * 4) + kPattern[i % 6];
    }
    if (quads) {
      auto prints = std::make_shared<std::vector<uint64_t>>(n / 4);
      for (size_t q = 0; q < n; q += 4) {
        uint64_t qh = MixBytes(kSeed, &mesh.positions[q], 4 * sizeof(Vector3));
        if (mesh.normals.size() == n) qh = MixBytes(qh, &mesh.normals[q], 4 * sizeof(Vector3));
        if (mesh.uvs.size() == n) qh = MixBytes(qh, &mesh.uvs[q], 4 * sizeof(Vector2));
        if (mesh.colors.size() == n) qh = MixBytes(qh, &mesh.colors[q], 4 * sizeof(Color));
        (*prints)[q / 4] = qh;
      }
      print.quads = std::move(prints);
    }
    for (const Vector3& p : mesh.positions) {
      print.low = print.empty ? p : glm::min(print.low, p);
      print.high = print.empty ? p : glm::max(print.high, p);
      print.empty = false;
    }
    // Positions past what a float box can hold are not bounded.
    if (!print.empty && !(std::isfinite(print.low.x) && std::isfinite(print.low.y) && std::isfinite(print.low.z) &&
                          std::isfinite(print.high.x) && std::isfinite(print.high.y) && std::isfinite(print.high.z))) {
      print.low = Vector3(-1e30f);
      print.high = Vector3(1e30f);
    }
  }
  m_meshPrints[mesh.Id()] = print;
  // Into the frame's fingerprint; a draw's own takes the mesh quad by quad where it can.
  m_print = MixBytes(m_print, &print.print, sizeof print.print);
  return true;
}

bool FrameRecorder::ReadsTime(const Shader& shader) {
  auto it = m_shaderReadsTime.find(shader.Id());
  if (it == m_shaderReadsTime.end()) {
    const bool reads = shader.VertexSource().find("tr_Time") != std::string::npos ||
                       shader.FragmentSource().find("tr_Time") != std::string::npos;
    it = m_shaderReadsTime.emplace(shader.Id(), reads).first;
  }
  return it->second;
}

void FrameRecorder::BeginCamera(const CameraFrame& frame) {
  // A camera drawing into a texture feeds later passes the fingerprint does not follow.
  if (frame.target) GoLive();
  if (m_live) {
    m_device.BeginCamera(frame);
    return;
  }
  m_piecePrint = kSeed;
  MixValue(Kind::BeginCamera);
  MixFrame(frame);
  m_statePrint = m_piecePrint;
  m_camera = frame;
  const Box viewport = ViewportBox(frame);
  if (!m_anyCommand) m_clearsFirst = frame.clearColorBuffer && viewport == TargetBox();
  m_anyCommand = true;
  // A camera's clear is drawn like a piece over its viewport; it writes its colour and far depth there,
  // whatever the camera looks at.
  if ((frame.clearColorBuffer || frame.clearDepth) && m_building) {
    uint64_t clear = MixBytes(kSeed, &viewport, sizeof viewport);
    const uint8_t what = (frame.clearColorBuffer ? 1 : 0) | (frame.clearDepth ? 2 : 0);
    clear = MixBytes(clear, &what, sizeof what);
    if (frame.clearColorBuffer) clear = MixBytes(clear, &frame.clearColor, sizeof frame.clearColor);
    m_pieces.push_back(Piece{clear, viewport, false});
    m_pieceCommands.push_back(m_commands.size());
  }
  Command c{Kind::BeginCamera};
  c.frame = frame;
  m_commands.push_back(std::move(c));
}

void FrameRecorder::Draw(const DrawBatch& batch) {
  if (m_live) {
    m_device.Draw(batch);
    return;
  }
  m_piecePrint = m_statePrint;
  m_anyCommand = true;
  MixValue(Kind::Draw);
  MeshPrint meshPrint;
  if (batch.mesh && !MixMesh(*batch.mesh, meshPrint)) {
    GoLive();
    m_device.Draw(batch);
    return;
  }
  Piece piece;
  bool placed = false;
  if (const Material* material = batch.material) {
    const Shader* shader = material->GetShader().get();
    MixValue(shader ? shader->Id() : uint64_t{0});
    if (shader && ReadsTime(*shader)) {
      m_moving = true;
      piece.changing = true;
    }
    placed = shader && PlacesByModel(*shader);
    for (const std::string& keyword : material->Keywords()) Mix(keyword.data(), keyword.size() + 1);
    MixProperties(material->Properties());
  } else {
    MixValue(uint64_t{0});
  }
  MixValue(batch.overrides != nullptr);
  if (batch.overrides) MixProperties(*batch.overrides);
  // Each instance of the draw (and each quad of an instance) is a piece of its own: instances and quads
  // are drawn in their order, so a moved instance or widget damages only its own pixels.
  const uint64_t base = m_piecePrint;
  MixValue(batch.count);
  Command c{Kind::Draw};
  c.batch = batch;
  c.firstModel = m_models.size();
  if (batch.models && batch.count > 0) {
    Mix(batch.models, sizeof(Matrix4) * static_cast<size_t>(batch.count));
    m_models.insert(m_models.end(), batch.models, batch.models + batch.count);
  }
  const size_t instances = batch.models ? static_cast<size_t>(std::max(0, batch.count)) : 0;
  const size_t quads = placed && meshPrint.quads ? meshPrint.quads->size() : 0;
  auto grow = [](Box& reach, const Box& box) {
    if (box.Empty()) return;
    reach = reach.Empty() ? box
                          : Box{std::min(reach.x0, box.x0), std::min(reach.y0, box.y0), std::max(reach.x1, box.x1),
                                std::max(reach.y1, box.y1)};
  };
  // The shader's colour is its texel times the vertex colour (tinted), blended: a quad of alpha 0 adds nothing.
  const Shader* drawn = batch.material ? batch.material->GetShader().get() : nullptr;
  const bool invisibleWhenClear = quads > 0 && drawn && drawn->Tinted() && drawn->Blend() != BlendMode::Off &&
                                  batch.mesh->colors.size() == batch.mesh->positions.size();
  piece.readsDepth = !drawn || drawn->ZTest();
  // A quad of a tinted shader with no depth test, culling or adding, whose corners are opaque and which
  // samples only opaque texels (of a texture opaque everywhere, or of the opaque parts of one drawn at its
  // own coordinates), paints its pixels over whatever was there.
  bool mayCover = m_building && batch.mesh && placed && drawn && drawn->Tinted() && !drawn->ZTest() &&
                  drawn->Blend() != BlendMode::Additive && drawn->Cull() == CullMode::Off &&
                  batch.mesh->colors.size() == batch.mesh->positions.size();
  const Opacity* opacity = nullptr;
  if (mayCover) {
    const MaterialProperty* main = batch.overrides ? batch.overrides->Find("_MainTex") : nullptr;
    if (!main) main = batch.material->Properties().Find("_MainTex");
    const ShaderProperty* declared = drawn->FindProperty("_MainTex");
    std::shared_ptr<const Texture> texture = main && main->texture ? main->texture
                                             : declared                  ? Texture::Builtin(declared->defaultTexture)
                                                                         : nullptr;
    opacity = declared && declared->type == ShaderPropertyType::Texture ? OpacityOf(texture) : nullptr;
    const bool unscaled = !main || main->scaleOffset == Vector4(1, 1, 0, 0);
    mayCover = opacity && (opacity->opaque || (opacity->columns > 0 && unscaled));
  }
  // A mesh of one quad (which is not matched quad by quad) covers like one.
  static constexpr uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
  const bool oneQuad = mayCover && batch.mesh->positions.size() == 4 && batch.mesh->indices.size() == 6 &&
                       std::equal(batch.mesh->indices.begin(), batch.mesh->indices.end(), kQuad);
  if (!batch.mesh || instances == 0 || !m_building) {
    c.reach = Box{};
  } else if (instances * std::max<size_t>(quads, 1) > kMostQuads) {
    // Too many to follow one by one: the draw is one piece.
    piece.print = MixBytes(MixBytes(m_piecePrint, &meshPrint.print, sizeof meshPrint.print), &instances, sizeof instances);
    piece.box = placed ? DrawBox(meshPrint, batch.models, batch.count, m_camera) : ViewportBox(m_camera);
    c.reach = piece.box;
    m_pieces.push_back(piece);
    m_pieceCommands.push_back(m_commands.size());
  } else {
    for (size_t i = 0; i < instances; ++i) {
      const uint64_t instance = MixBytes(base, &batch.models[i], sizeof(Matrix4));
      if (quads > 0) {
        for (size_t q = 0; q < quads; ++q) {
          Piece quad = piece;
          quad.print = MixBytes(instance, &(*meshPrint.quads)[q], sizeof(uint64_t));
          // A blended quad of a tinted shader transparent at every corner changes no pixel.
          const bool invisible = invisibleWhenClear && batch.mesh->colors[q * 4].a == 0.0f &&
                                 batch.mesh->colors[q * 4 + 1].a == 0.0f && batch.mesh->colors[q * 4 + 2].a == 0.0f &&
                                 batch.mesh->colors[q * 4 + 3].a == 0.0f;
          quad.box = invisible ? Box{} : PointsBox(&batch.mesh->positions[q * 4], 4, &batch.models[i], 1, m_camera);
          if (mayCover && !invisible) quad.cover = QuadCover(*batch.mesh, q * 4, batch.models[i], m_camera, *opacity);
          grow(c.reach, quad.box);
          m_pieces.push_back(quad);
          m_pieceCommands.push_back(m_commands.size());
        }
      } else {
        Piece whole = piece;
        whole.print = MixBytes(instance, &meshPrint.print, sizeof meshPrint.print);
        whole.box = placed ? DrawBox(meshPrint, &batch.models[i], 1, m_camera) : ViewportBox(m_camera);
        if (oneQuad) whole.cover = QuadCover(*batch.mesh, 0, batch.models[i], m_camera, *opacity);
        grow(c.reach, whole.box);
        m_pieces.push_back(whole);
        m_pieceCommands.push_back(m_commands.size());
      }
    }
  }
  m_commands.push_back(std::move(c));
}

void FrameRecorder::EndCamera() {
  if (m_live) {
    m_device.EndCamera();
    return;
  }
  MixValue(Kind::EndCamera);
  m_commands.push_back(Command{Kind::EndCamera});
}

void FrameRecorder::BeginDepthPass(const CameraFrame& frame) {
  GoLive();
  m_device.BeginDepthPass(frame);
}

void FrameRecorder::EndDepthPass() {
  GoLive();
  m_device.EndDepthPass();
}

void FrameRecorder::DropDepthTexture() {
  if (m_live) {
    m_device.DropDepthTexture();
    return;
  }
  m_piecePrint = m_statePrint;
  MixValue(Kind::DropDepthTexture);
  m_statePrint = m_piecePrint;
  m_commands.push_back(Command{Kind::DropDepthTexture});
}

void FrameRecorder::Blit(Texture* source, RenderTexture* destination, const Material* material) {
  GoLive();
  m_device.Blit(source, destination, material);
}

bool FrameRecorder::ReadScreen(Texture& into) {
  GoLive();
  return m_device.ReadScreen(into);
}

void FrameRecorder::DrawOverlayText(const std::vector<std::string>& lines) {
  if (m_live) {
    m_device.DrawOverlayText(lines);
    return;
  }
  m_piecePrint = kSeed;
  MixValue(Kind::Overlay);
  for (const std::string& line : lines) Mix(line.data(), line.size() + 1);
  if (m_building) {
    m_pieces.push_back(Piece{m_piecePrint, TargetBox(), false});
    m_pieceCommands.push_back(m_commands.size());
  }
  Command c{Kind::Overlay};
  c.lines = lines;
  m_commands.push_back(std::move(c));
}

void FrameRecorder::GoLive() {
  if (m_live) return;
  if (m_kept) m_kept->KeepPicture(false);
  m_pictureKept = false;
  Replay();
  m_commands.clear();
  m_models.clear();
  m_live = true;
}

bool FrameRecorder::ResumeAt(const std::vector<size_t>& meeting, size_t k, size_t& command, size_t& camera) const {
  command = k < meeting.size() ? m_pieceCommands[meeting[k]] : m_commands.size();
  camera = SIZE_MAX;
  // The pieces before are all of commands before it; the depth buffer is not put back, so nothing after
  // may read it.
  if (k > 0 && m_pieceCommands[meeting[k - 1]] >= command) return false;
  for (size_t i = k; i < meeting.size(); ++i) {
    if (m_pieces[meeting[i]].readsDepth) return false;
  }
  if (command >= m_commands.size() || m_commands[command].kind != Kind::Draw) return true;
  // A draw inside a camera: that camera is opened again, without its clears.
  for (size_t at = command; at-- > 0;) {
    if (m_commands[at].kind == Kind::BeginCamera) {
      camera = at;
      return true;
    }
    if (m_commands[at].kind != Kind::Draw) return false;
  }
  return false;
}

int64_t FrameRecorder::RedrawPart(const Box& b) {
  auto meeting = [](const std::vector<Piece>& pieces, const Box& rect) {
    std::vector<size_t> found;
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (!pieces[i].box.Empty() && pieces[i].box.Meets(rect)) found.push_back(i);
    }
    return found;
  };
  auto openCamera = [this](size_t camera) {
    if (camera == SIZE_MAX) return;
    CameraFrame frame = m_commands[camera].frame;
    frame.clearColorBuffer = false;
    frame.clearDepth = false;
    m_device.BeginCamera(frame);
  };
  // What lies under the last opaque cover of the whole rectangle does not show: it is not drawn.
  const int cover = LastCover(m_pieces, b);
  const size_t coverFrom = cover >= 0 ? m_pieceCommands[static_cast<size_t>(cover)] : 0;
  const Vector4 rect = RectOf(b);
  // A saved part holding the rectangle, with the same pieces under it as when it was saved.
  for (SavedPart& part : m_saved) {
    if (part.settings != m_settingsPrint || !Inside(b, part.rect)) continue;
    const std::vector<size_t> now = meeting(m_pieces, part.rect);
    const size_t k = part.under.size();
    if (now.size() < k) continue;
    bool same = true;
    for (size_t i = 0; same && i < k; ++i) same = !m_pieces[now[i]].changing && PieceKey(m_pieces[now[i]]) == part.under[i];
    size_t command = 0, camera = 0;
    if (!same || !ResumeAt(now, k, command, camera) || command <= coverFrom) continue;
    m_kept->ClipTo(&rect);
    openCamera(camera);
    m_kept->RestorePart(part.slot, RectOf(part.rect), rect);
    Replay(&b, command, command);
    part.used = m_frameCount;
    return b.Area();
  }
  // None: the rectangle is drawn whole, and where the draws under its first change are many, saved as it
  // stands under that change (a little larger) for the frames after this one.
  const Box grown{std::max(0, b.x0 - kSavedMargin), std::max(0, b.y0 - kSavedMargin),
                  std::min(TargetBox().x1, b.x1 + kSavedMargin), std::min(TargetBox().y1, b.y1 + kSavedMargin)};
  const std::vector<size_t> now = meeting(m_pieces, grown), before = meeting(m_shownPieces, grown);
  size_t k = 0;
  while (k < now.size() && k < before.size() && !m_pieces[now[k]].changing && !m_shownPieces[before[k]].changing &&
         PieceKey(m_pieces[now[k]]) == PieceKey(m_shownPieces[before[k]])) {
    ++k;
  }
  size_t command = 0, camera = 0;
  if (k < now.size()) {
    // Back to the start of the first changed piece's command.
    const size_t first = m_pieceCommands[now[k]];
    while (k > 0 && m_pieceCommands[now[k - 1]] >= first) --k;
  }
  const int grownCover = LastCover(m_pieces, grown);
  const size_t grownFrom = grownCover >= 0 ? m_pieceCommands[static_cast<size_t>(grownCover)] : 0;
  // Saving pays where more draws lie under the change than under the last cover.
  size_t drawnUnder = 0;
  for (size_t i = 0; i < k; ++i) drawnUnder += m_pieceCommands[now[i]] >= grownFrom;
  if (drawnUnder < kFewestUnder || k >= now.size() || !ResumeAt(now, k, command, camera) || command <= grownFrom) {
    m_kept->ClipTo(&rect);
    Replay(&b, coverFrom);
    return b.Area();
  }
  size_t slot = m_saved.size();
  if (m_saved.size() >= kMostSavedParts) {
    slot = 0;
    for (size_t i = 1; i < m_saved.size(); ++i) {
      if (m_saved[i].used < m_saved[slot].used) slot = i;
    }
  } else {
    m_saved.emplace_back();
    m_saved.back().slot = static_cast<int>(slot);
  }
  const Vector4 grownRect = RectOf(grown);
  m_kept->ClipTo(&grownRect);
  Replay(&grown, grownFrom, 0, command);
  SavedPart& part = m_saved[slot];
  if (m_kept->SavePart(part.slot, grownRect)) {
    part.rect = grown;
    part.settings = m_settingsPrint;
    part.under.clear();
    for (size_t i = 0; i < k; ++i) part.under.push_back(PieceKey(m_pieces[now[i]]));
    part.textures = m_textures;
    part.used = m_frameCount;
  } else {
    part.rect = Box{};
    part.under.clear();
    part.textures.clear();
    part.used = 0;
  }
  Replay(&grown, grownFrom, command);
  return grown.Area();
}

void FrameRecorder::DropUnreadDepthClears() {
  auto readsDepth = [](const DrawBatch& batch) {
    const Shader* shader = batch.material ? batch.material->GetShader().get() : nullptr;
    return !shader || shader->ZTest();
  };
  size_t unread = SIZE_MAX;  // the camera whose depth clear no draw has read yet
  for (size_t i = 0; i < m_commands.size(); ++i) {
    Command& c = m_commands[i];
    if (c.kind == Kind::BeginCamera && c.frame.clearDepth) {
      if (unread != SIZE_MAX) m_commands[unread].frame.clearDepth = false;
      unread = i;
    } else if (c.kind == Kind::Draw && unread != SIZE_MAX && readsDepth(c.batch)) {
      unread = SIZE_MAX;
    }
  }
  if (unread != SIZE_MAX) m_commands[unread].frame.clearDepth = false;
}

void FrameRecorder::Replay(const Box* clip, size_t from, size_t first, size_t last) {
  for (size_t i = first; i < m_commands.size() && i < last; ++i) {
    Command& c = m_commands[i];
    switch (c.kind) {
      case Kind::BeginCamera: m_device.BeginCamera(c.frame); break;
      case Kind::Draw:
        if (i < from || (clip && !c.reach.Meets(*clip))) break;
        c.batch.models = c.batch.count > 0 && c.batch.models ? m_models.data() + c.firstModel : c.batch.models;
        m_device.Draw(c.batch);
        ++m_counters.partDraws;
        break;
      case Kind::EndCamera: m_device.EndCamera(); break;
      case Kind::DropDepthTexture: m_device.DropDepthTexture(); break;
      case Kind::Overlay: m_device.DrawOverlayText(c.lines); break;
    }
  }
}

bool FrameRecorder::EndFrame() {
  if (m_live) {
    m_onScreen = false;
    m_shownTextures.clear();
    m_piecesKnown = false;
    m_pictureKept = false;
    ++m_counters.wholeFrames;
    return true;
  }
  // What every shader reads besides its material: the fog, the ambient light and the size drawn to.
  uint64_t settings = kSeed;
  auto setting = [&](const auto& value) {
    MixValue(value);
    settings = MixBytes(settings, &value, sizeof value);
  };
  setting(RenderSettings::Fog());
  setting(RenderSettings::FogColor());
  setting(RenderSettings::FogStartDistance());
  setting(RenderSettings::FogEndDistance());
  setting(RenderSettings::AmbientLight());
  setting(m_device.Width());
  setting(m_device.Height());
  m_settingsPrint = settings;
  if (m_onScreen && !m_moving && m_print == m_shownPrint) {
    m_commands.clear();
    m_models.clear();
    m_textures.clear();
    return false;
  }
  // Drawn in part where the kept picture is the last frame's, this one starts by clearing all of it and
  // what the whole frame depends on is unchanged; drawn whole into the kept picture where the last one
  // was not kept; drawn whole wherever cheapest when most of it changed.
  std::vector<Box> damage;
  bool part = false, keep = m_building;
  if (keep && m_piecesKnown && m_clearsFirst && m_settingsPrint == m_shownSettingsPrint) {
    damage = Damage(m_shownPieces, m_pieces);
    ++m_counters.diffedFrames;
    int64_t area = 0;
    for (const Box& b : damage) area += b.Area();
    if (area > static_cast<int64_t>(kWholeShare * static_cast<double>(TargetBox().Area()))) {
      keep = false;
      if (m_lastRest > 0) {
        // The first frame diffed after a rest changed everywhere again: a longer rest.
        m_lastRest = std::min(2 * m_lastRest, kMostRestFrames);
        m_restFrames = m_lastRest;
        m_wholeStreak = 0;
      } else if (++m_wholeStreak >= kWholeStreak) {
        m_wholeStreak = 0;
        m_restFrames = m_lastRest = kRestFrames;
      }
    } else {
      part = m_pictureKept;
      m_wholeStreak = 0;
      m_lastRest = 0;
    }
  }
  const bool holds = m_kept && m_kept->KeepPicture(keep);
  part = part && holds;
  if (part && damage.empty() && !m_moving) {
    // Nothing that shows changed (the fingerprint differs by what no pixel shows).
    m_commands.clear();
    m_models.clear();
    m_shownPieces.swap(m_pieces);
    m_shownTextures.swap(m_textures);
    m_textures.clear();
    m_onScreen = true;
    m_shownPrint = m_print;
    return false;
  }
  DropUnreadDepthClears();
  if (part) {
    ++m_frameCount;
    for (const Box& b : damage) m_counters.partPixels += RedrawPart(b);
    m_counters.partRects += static_cast<int64_t>(damage.size());
    m_kept->ClipTo(nullptr);
    ++m_counters.partFrames;
  } else {
    const int64_t drawsBefore = m_counters.partDraws;
    Replay();
    m_counters.partDraws = drawsBefore;
    ++m_counters.wholeFrames;
  }
  m_commands.clear();
  m_models.clear();
  m_pictureKept = keep;
  m_piecesKnown = m_building;
  m_shownPieces.swap(m_pieces);
  m_shownSettingsPrint = m_settingsPrint;
  m_onScreen = !m_moving;
  m_shownPrint = m_print;
  m_shownTextures.swap(m_textures);
  m_textures.clear();
  return true;
}

}  // namespace engine
