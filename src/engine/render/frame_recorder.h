#pragma once
// Keeps a still picture on screen without drawing it again. The window backend draws each frame into a
// FrameRecorder, which stands between the frame's drawing and the real device: it records the frame's
// cameras and batches together with a fingerprint of everything they would draw (the cameras, the model
// matrices, the mesh data, the materials' shaders, keywords and values, the textures and their versions,
// the fog and ambient light, the debug overlay, the device size). At the end of the frame, a frame whose
// fingerprint equals the one on screen is not sent at all, so a still menu costs the game's update and no
// drawing; any other frame is replayed into the device in the order it was recorded.
//
// What the fingerprint cannot vouch for is drawn at once and never kept: a camera drawing into a texture,
// a depth pass, a full-screen pass, a screen capture, and a shader that reads the time (tr_Time) makes its
// frame one that is always drawn. Meshes are fingerprinted by their data, whose fingerprint is kept per
// mesh while its version stays; a frame with more changed mesh data than a few megabytes is drawn without
// being fingerprinted.
//
// On a device that can keep its picture between frames (KeptPicture), a frame that changed only in part is
// drawn only there. Each draw (and each camera's clear) gets a fingerprint of its own and the rectangle of
// target pixels it can touch (its mesh's box through its matrices and camera, or the camera's whole
// viewport where the shader places vertices in a way of its own). The frame's list is matched in order
// against the list of the picture kept; the rectangles of the draws without a match, in either list, are
// the damage, and the frame is replayed once per damaged rectangle, clipped to it, sending only the draws
// that reach it. A pixel outside every damaged rectangle is touched by the same draws in the same order in
// both frames, so it holds what a full drawing would give; inside, the frame's first clear starts it
// afresh. Only frames that begin by clearing the whole target are drawn in part; a frame whose damage
// covers most of the target is drawn whole, and then straight into the window where the device can;
// after a long run of such frames (a run of the game) the pieces are not followed for a while, and for
// longer each time the first frame followed again changed as much.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class MaterialProperties;

// A device that can keep the frame's picture to draw the next frame over it in part.
class KeptPicture {
 public:
  virtual ~KeptPicture() = default;
  // The frame about to be sent is drawn into a picture kept until the next frame (true), or wherever is
  // cheapest (false: the picture afterwards is not to be drawn over). Answers whether the picture it is
  // drawn into holds the last frame sent with `keep`, so that this one may be drawn over it in part.
  virtual bool KeepPicture(bool keep) = 0;
  // What follows (clears and draws) changes only the pixels of the rectangle (x, y, width, height in
  // target pixels, origin bottom left); null lifts the limit.
  virtual void ClipTo(const Vector4* rect) = 0;
  // Copies the rectangle of the picture as it now stands into the saved part `slot` (replacing what it
  // held); false where it cannot.
  virtual bool SavePart(int /*slot*/, const Vector4& /*rect*/) { return false; }
  // Puts the rectangle `rect` of saved part `slot` (saved from the rectangle `from`) back in its place.
  virtual void RestorePart(int /*slot*/, const Vector4& /*from*/, const Vector4& /*rect*/) {}
};

class FrameRecorder final : public RenderDevice {
 public:
  explicit FrameRecorder(RenderDevice& device, KeptPicture* kept = nullptr) : m_device(device), m_kept(kept) {}

  // A pixel rectangle [x0, x1) x [y0, y1) of the target.
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t Area() const { return Empty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    friend bool operator==(const Box&, const Box&) = default;
  };
  // One thing a frame draws, for the matching: its fingerprint and the pixels it can touch.
  struct Piece {
    uint64_t print = 0;
    Box box;
    bool changing = false;  // reads the time: never the same as before
    // The pixels it surely paints over whatever was under them (an opaque widget quad), or empty.
    Box cover;
    bool readsDepth = false;  // its pixels depend on the depth buffer
  };
  // What a piece covers opaquely, with no piece after it reading the depth buffer, hides every piece
  // under it: a change there damages nothing (see Damage), and a rectangle inside it is redrawn from it
  // up. The index of the last piece of `pieces` covering all of `box` so, or -1.
  static int LastCover(const std::vector<Piece>& pieces, const Box& box);
  // The rectangles to redraw between the pieces of the picture kept and those of the next frame: the
  // boxes of the pieces without a match (in order, by fingerprint), merged into at most `maxBoxes`
  // where merging costs little more area; pieces hidden under a cover that both lists draw are left out.
  // The rectangles may overlap.
  static std::vector<Box> Damage(const std::vector<Piece>& shown, const std::vector<Piece>& next, size_t maxBoxes = 12);

  // What the frames sent since the last call drew: whole frames, frames drawn in part, and the pixels
  // of the damaged rectangles the latter redrew.
  struct Counters {
    int wholeFrames = 0;
    int partFrames = 0;
    int64_t partPixels = 0;
    int64_t partRects = 0;  // rectangles redrawn in the frames drawn in part
    int64_t partDraws = 0;  // draws sent for them
    int diffedFrames = 0;   // frames whose pieces were matched against the last frame's (Damage)
  };
  Counters TakeCounters();
  // Off: every frame that is sent is drawn whole (as a comparison).
  void SetPartialFrames(bool on) {
    m_partialOn = on;
    m_piecesKnown = false;
  }

  // The frame drawn next is sent whatever it shows (the window was exposed, resized or changed).
  void Invalidate() {
    m_onScreen = false;
    m_pictureKept = false;
  }

  // Ends the frame: replays it into the device unless it shows what is on screen already. Answers
  // whether the device drew this frame (the backend presents it then, and keeps showing the last one
  // otherwise).
  bool EndFrame();

  // RenderDevice
  void BeginFrame() override;
  int Width() const override { return m_device.Width(); }
  int Height() const override { return m_device.Height(); }
  void BeginCamera(const CameraFrame& frame) override;
  void Draw(const DrawBatch& batch) override;
  void EndCamera() override;
  void BeginDepthPass(const CameraFrame& frame) override;
  void EndDepthPass() override;
  void DropDepthTexture() override;
  void Blit(Texture* source, RenderTexture* destination, const Material* material) override;
  bool ReadScreen(Texture& into) override;
  bool SupportsImageEffects() const override { return m_device.SupportsImageEffects(); }
  bool Prepare(Shader& shader) override { return m_device.Prepare(shader); }
  void DrawOverlayText(const std::vector<std::string>& lines) override;

 private:
  enum class Kind { BeginCamera, Draw, EndCamera, DropDepthTexture, Overlay };
  struct Command {
    Kind kind;
    CameraFrame frame;  // BeginCamera
    DrawBatch batch;    // Draw; its models are m_models[firstModel, firstModel + count)
    size_t firstModel = 0;
    std::vector<std::string> lines;  // Overlay
    Box reach;                       // Draw: the pixels it can touch
  };
  struct Opacity {
    // The texture it was worked out for: an entry whose texture is gone is stale (another may take its
    // address). Kept between frames, so a texture not drawn for a while is not looked at again.
    std::weak_ptr<const Texture> texture;
    int width = 0, height = 0;
    uint64_t version = 0;
    bool opaque = false;  // every texel
    // Of a clamped texture opaque only in places (an atlas of sprites): which blocks of kOpaqueBlock x
    // kOpaqueBlock texels are opaque throughout, so that a quad sampling only those covers like one of an
    // opaque texture.
    int columns = 0, rows = 0;
    std::vector<bool> blocks;
  };
  static constexpr int kOpaqueBlock = 8;
  struct MeshPrint {
    uint64_t version = 0;
    uint64_t print = 0;
    Vector3 low{0}, high{0};  // the positions' box
    bool empty = true;
    // A mesh of quads (four vertices each, drawn 0 1 2 0 2 3): each quad's own fingerprint, so that a
    // draw of many widgets is matched quad by quad (a batch's quads are drawn in their order).
    std::shared_ptr<const std::vector<uint64_t>> quads;
  };

  // From here on the frame goes straight to the device (what was recorded first), and is not kept.
  void GoLive();
  // Leaves out each camera's depth clear that no draw tests depth against before the next depth clear
  // (the interface's passes clear depth for the 3D models they may hold): it changes no pixel, and a
  // software GL clears a clipped part of the depth buffer by drawing over every pixel of it.
  void DropUnreadDepthClears();
  // Sends the frame's commands numbered [first, last), only the draws that reach `clip` where it is set,
  // and no draw before the command numbered `from`.
  void Replay(const Box* clip = nullptr, size_t from = 0, size_t first = 0, size_t last = SIZE_MAX);
  // Redraws a damaged rectangle: from a saved part of the picture where one holds what lies under this
  // frame's changes there, else from its last opaque cover or from the bottom (saving a part for the
  // frames after it where that pays). Answers the pixels redrawn.
  int64_t RedrawPart(const Box& box);
  // Where the drawing of the pieces `meeting` (indices into m_pieces, in order) may resume after the
  // first `k` of them: the command to start from and the camera open there (SIZE_MAX: none to open);
  // false where it may not (inside a draw, or where a piece after them reads the depth buffer).
  bool ResumeAt(const std::vector<size_t>& meeting, size_t k, size_t& command, size_t& camera) const;
  // The pixels a quad of the mesh (four vertices from `first`) surely paints opaquely under the model and
  // the frame's camera, where the draw paints its texel times its vertex colour with no depth test, every
  // texel it samples is opaque (the texture's opacity, `opacity`) and the quad lies square on the screen;
  // empty otherwise.
  Box QuadCover(const Mesh& mesh, size_t first, const Matrix4& model, const CameraFrame& frame,
                const Opacity& opacity) const;
  // Whether every texel a filtered sample of the quad's texture coordinates can reach is opaque.
  static bool SamplesOnlyOpaque(const Mesh& mesh, size_t first, const Opacity& opacity);
  // Which texels of the texture are opaque (kept per texture and version); null for none known.
  const Opacity* OpacityOf(const std::shared_ptr<const Texture>& texture);
  Box TargetBox() const { return Box{0, 0, m_device.Width(), m_device.Height()}; }
  Box ViewportBox(const CameraFrame& frame) const;
  // The pixels a draw of the mesh can touch under the frame's camera.
  Box DrawBox(const MeshPrint& mesh, const Matrix4* models, int count, const CameraFrame& frame) const;
  // The pixels of points in the mesh's space under the models and the frame's camera.
  Box PointsBox(const Vector3* points, size_t n, const Matrix4* models, int count, const CameraFrame& frame) const;
  bool PlacesByModel(const Shader& shader);
  bool Partial() const { return m_kept && m_partialOn; }
  void Mix(const void* bytes, size_t size);
  template <class T>
  void MixValue(const T& value) {
    Mix(&value, sizeof value);
  }
  void MixFrame(const CameraFrame& frame);
  void MixProperties(const MaterialProperties& properties);
  // False when the mesh data could not be fingerprinted within the frame's budget.
  bool MixMesh(const Mesh& mesh, MeshPrint& print);
  bool ReadsTime(const Shader& shader);

  RenderDevice& m_device;
  std::vector<Command> m_commands;
  std::vector<Matrix4> m_models;
  uint64_t m_print = 0;
  bool m_live = false;      // this frame goes straight to the device
  bool m_moving = false;    // this frame cannot be kept (it reads the time)
  size_t m_hashedBytes = 0;  // changed mesh data fingerprinted this frame
  bool m_onScreen = false;  // the device shows the frame of m_shownPrint
  uint64_t m_shownPrint = 0;
  // What the fingerprints rest on stays alive, so a new texture cannot take an old one's address.
  std::vector<std::shared_ptr<Texture>> m_textures, m_shownTextures;
  std::unordered_map<uint64_t, MeshPrint> m_meshPrints, m_lastMeshPrints;  // by mesh id
  std::unordered_map<uint64_t, bool> m_shaderReadsTime;                    // by shader id
  std::unordered_map<uint64_t, bool> m_shaderPlacesByModel;                // by shader id
  std::unordered_map<const Texture*, Opacity> m_opacity;  // by texture, while it lives and keeps its version
  uint64_t m_opacitySweep = 0;                             // frames since entries of textures gone were dropped
  std::vector<size_t> m_pieceCommands;  // the command of each of m_pieces
  // Saved parts of the picture: a rectangle as it stood under the draws that changed in it, with the
  // pieces drawn under it then, so that while those stay the same it can be put back and drawn over.
  struct SavedPart {
    int slot = 0;
    Box rect;
    uint64_t settings = 0;
    std::vector<uint64_t> under;  // the pieces meeting `rect` drawn before it was saved, in order
    std::vector<std::shared_ptr<Texture>> textures;  // what their fingerprints rest on
    uint64_t used = 0;
  };
  std::vector<SavedPart> m_saved;
  uint64_t m_frameCount = 0;

  // Drawing in part.
  KeptPicture* m_kept = nullptr;
  bool m_partialOn = true;
  bool m_building = false;  // this frame's pieces are followed
  int m_wholeStreak = 0;    // frames in a row whose damage covered most of the target
  int m_restFrames = 0;     // frames left whose pieces are not followed
  int m_lastRest = 0;       // the length of the rest just ended, while no frame since was drawn in part
  uint64_t m_piecePrint = 0;  // the fingerprint of the draw being recorded
  uint64_t m_statePrint = 0;  // what every draw from here on depends on: its camera, the depth texture
  CameraFrame m_camera;
  bool m_anyCommand = false;
  bool m_clearsFirst = false;  // the frame's first command clears the whole target
  std::vector<Piece> m_pieces, m_shownPieces;
  bool m_piecesKnown = false;  // m_shownPieces are what the last frame drew
  bool m_pictureKept = false;  // and the device kept its picture
  uint64_t m_settingsPrint = 0, m_shownSettingsPrint = 0;
  Counters m_counters;
};

}  // namespace engine
