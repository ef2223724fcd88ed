#pragma once
// A text mesh: a line (or lines, split at '\n') of text drawn in the world as a textured quad facing -z,
// like a Quad. The text is rendered with the engine's font into a texture of its own when it changes.
// Template properties: "text", "color", "characterSize" (world units per font pixel x 10), "fontSize"
// (pixels), "anchor" (0 upper left .. 4 middle center .. 8 lower right), and the renderer's own.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace engine {

class Texture;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

class TextMesh : public Renderer {
 public:
  TextMesh();
  const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  const Color& GetColor() const { return m_color; }
  void SetColor(const Color& color);
  float CharacterSize() const { return m_characterSize; }
  void SetCharacterSize(float size);
  int FontSize() const { return m_fontSize; }
  void SetFontSize(int pixels);
  TextAnchor Anchor() const { return m_anchor; }
  void SetAnchor(TextAnchor anchor);

  // The text's size in world units (before the object's scale).
  Vector2 WorldSize() const;
  // The rendered text, rebuilt when the text or font size changed (null for empty text).
  std::shared_ptr<Texture> TextTexture();

  void PrepareDraw() override;
  std::shared_ptr<Mesh> DrawMesh() const override;
  Matrix4 DrawMatrix() const override;
  Bounds WorldBounds() const override;
  Color AnimatedColor() const override { return m_color; }
  void SetAnimatedColor(const Color& color) override { SetColor(color); }
  void Properties(PropertyIO& io);

  // Turns text into pixels; the window backend installs one (SDL2_ttf). Without one, text has a size from
  // a fixed advance per character and no pixels.
  using Rasterizer = std::function<std::shared_ptr<Texture>(const std::string& text, int fontSize)>;
  static void SetRasterizer(Rasterizer rasterizer);

 private:
  void Rebuild();
  std::string m_text;
  Color m_color{1, 1, 1, 1};
  float m_characterSize = 1.0f;
  int m_fontSize = 32;
  TextAnchor m_anchor = TextAnchor::MiddleCenter;
  bool m_dirty = true;
  Vector2 m_pixelSize{0, 0};
  std::shared_ptr<Texture> m_texture;
  std::shared_ptr<Material> m_ownMaterial;
};

}  // namespace engine
