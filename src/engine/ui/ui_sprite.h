#pragma once
// Sprites and texture widgets.
//
// UIBasicSprite is what both share: how the image fills the rectangle. Simple stretches it; Sliced keeps
// the sprite's borders at their pixel size and stretches the middle (panels and buttons of any size);
// Tiled repeats it; Filled stretches the whole image and shows only a part, `fillAmount` (0..1) of it,
// cut horizontally, vertically or radially (90, 180 or 360 degrees, clockwise from the top unless
// inverted) - timers and bars of plain images. A Sliced sprite with a `fillAmount` below 1 is cut the same
// way after the nine-slice layout, so its corners keep their shape: the kept end of a rounded progress
// bar stays round and the cut is a straight edge (use Sliced, not Filled, for bars of bordered sprites).
//
// UISprite draws a named sprite of an atlas (engine/ui/ui_atlas.h). UITexture draws a whole image or a
// region of it (`uvRect`, x, y, width, height in 0..1 of the image).
//
// Template properties: "type" ("Simple", "Sliced", "Tiled", "Filled"), "fillDirection" ("Horizontal",
// "Vertical", "Radial90", "Radial180", "Radial360"), "fillAmount", "invert" (bool), "flip" ("Nothing",
// "Horizontally", "Vertically", "Both"); UISprite: "atlas" (an atlas path, "Builtin" for the built-in
// one), "sprite" (a sprite name); UITexture: "texture" (a texture resource path), "uvRect" ([x, y, w, h]);
// and those of UIWidget.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_widget.h"

namespace engine {

class UIBasicSprite : public UIWidget {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  enum class Flip { Nothing, Horizontally, Vertically, Both };

  Type GetType() const { return m_type; }
  void SetType(Type type);
  FillDirection GetFillDirection() const { return m_fillDirection; }
  void SetFillDirection(FillDirection direction);
  float FillAmount() const { return m_fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool Invert() const { return m_invert; }
  void SetInvert(bool invert);
  Flip GetFlip() const { return m_flip; }
  void SetFlip(Flip flip);

  void Properties(PropertyIO& io);

  // A point of the rectangle in 0..1 on each axis (y up).
  struct NormPoint {
    float x, y;
  };
  // The part of the rectangle the fill amount shows, as convex quads in 0..1 of the rectangle (none at
  // 0, the whole rectangle at 1 for the straight fills).
  std::vector<std::array<NormPoint, 4>> FillShapes() const;

 protected:
  // Fills the rectangle with the image region (u0, v0)-(u1, v1) (top-left to bottom-right in 0..1), whose
  // size in pixels is `pixelSize`, with the given nine-slice borders in pixels (l, b, r, t).
  void FillRegion(UIGeometry& geometry, Vector4 uv, Vector2 pixelSize, Vector4 border);

  Type m_type = Type::Simple;
  FillDirection m_fillDirection = FillDirection::Radial360;
  float m_fillAmount = 1.0f;
  bool m_invert = false;
  Flip m_flip = Flip::Nothing;

 private:
  std::string m_typeName = "Simple", m_fillDirectionName = "Radial360", m_flipName = "Nothing";
};

class UISprite : public UIBasicSprite {
 public:
  const std::shared_ptr<UIAtlas>& Atlas() const { return m_atlas; }
  void SetAtlas(std::shared_ptr<UIAtlas> atlas);
  const std::string& SpriteName() const { return m_spriteName; }
  // A name the atlas lacks is logged; the sprite then draws nothing.
  void SetSpriteName(std::string name);
  // The sprite's record, or null.
  const UISpriteData* Sprite() const;

  std::shared_ptr<UIImage> MainImage() const override;
  void Fill(UIGeometry& geometry) override;
  // The sprite's own pixel size (sliced sprites keep theirs, but never below their borders).
  void MakePixelPerfect() override;

  void Awake() override;
  void Properties(PropertyIO& io);

 private:
  std::shared_ptr<UIAtlas> m_atlas;
  std::string m_atlasPath = "Builtin";
  std::string m_spriteName;
};

class UITexture : public UIBasicSprite {
 public:
  const std::shared_ptr<UIImage>& GetTexture() const { return m_texture; }
  void SetTexture(std::shared_ptr<UIImage> texture);
  // The region of the image drawn: x, y, width, height in 0..1 (from the top-left).
  const Vector4& UVRect() const { return m_uvRect; }
  void SetUVRect(const Vector4& rect);

  std::shared_ptr<UIImage> MainImage() const override { return m_texture; }
  void Fill(UIGeometry& geometry) override;
  void MakePixelPerfect() override;

  void Awake() override;
  void Properties(PropertyIO& io);

 private:
  std::shared_ptr<UIImage> m_texture;
  std::string m_texturePath;
  Vector4 m_uvRect{0, 0, 1, 1};
};

}  // namespace engine
