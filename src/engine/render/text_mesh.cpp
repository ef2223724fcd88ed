/*
 * Draws a string as one textured quad, sized from the text and shifted by its anchor. Changes to
 * the text or font size only set a dirty flag; the next PrepareDraw or TextTexture call rebuilds
 * the texture and its pixel size. Character size and anchor enter the matrix instead, so changing
 * them needs no rebuild. One rasterizer, installed through SetRasterizer, serves all texts, and
 * without it a text is measured but not drawn.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/templates/property_io.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {

TextMesh::Rasterizer& GetRasterizer() {
  static TextMesh::Rasterizer rasterizer;
  return rasterizer;
}

// World units per font pixel at character size 1.
constexpr float kUnitsPerPixel = 0.1f;
// Width of one character per font pixel when no rasterizer measures the text.
constexpr float kFallbackAdvance = 0.55f;

}  // namespace

// Does not mark existing texts dirty; each keeps what it has until its next rebuild.
void TextMesh::SetRasterizer(Rasterizer rasterizer) { GetRasterizer() = std::move(rasterizer); }

TextMesh::TextMesh() = default;

void TextMesh::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  m_dirty = true;
}

// Goes straight into the override block, since colour is not part of the rasterized texture.
void TextMesh::SetColor(const Color& color) {
  m_color = color;
  m_block.SetColor("_Color", color);
}

void TextMesh::SetCharacterSize(float size) { m_characterSize = std::max(0.0f, size); }

void TextMesh::SetFontSize(int pixels) {
  pixels = std::clamp(pixels, 1, 512);
  if (pixels == m_fontSize) return;
  m_fontSize = pixels;
  m_dirty = true;
}

void TextMesh::SetAnchor(TextAnchor anchor) { m_anchor = anchor; }

void TextMesh::Rebuild() {
  m_dirty = false;
  m_texture.reset();
  m_pixelSize = Vector2(0, 0);
  // The size is already zero here, so DrawMesh answers null for empty text.
  if (m_text.empty()) return;
  if (auto& rasterize = GetRasterizer()) m_texture = rasterize(m_text, m_fontSize);
  if (m_texture) {
    m_pixelSize = Vector2(m_texture->Width(), m_texture->Height());
  } else {
    // Estimates the size from the longest line and the line count. "Hi\nyou" at font size 20 has a
    // longest line of 3 and 2 lines, so it measures 3 * 20 * 0.55 = 33 by 40 pixels.
    size_t longest = 0, lines = 1, run = 0;
    for (char c : m_text) {
      if (c == '\n') {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so a character of several bytes
        // counts once.
        ++lines;
        run = 0;
      } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
        longest = std::max(longest, ++run);
      }
    }
    m_pixelSize = Vector2(static_cast<float>(longest) * m_fontSize * kFallbackAdvance, static_cast<float>(lines * m_fontSize));
  }
  m_block.SetTexture("_MainTex", m_texture);
  m_block.SetColor("_Color", m_color);
}

std::shared_ptr<Texture> TextMesh::TextTexture() {
  if (m_dirty) Rebuild();
  return m_texture;
}

// Uses the size from the last rebuild, so a pending text change does not show yet. At character
// size 1, 200 pixels come to 2 world units.
Vector2 TextMesh::WorldSize() const { return m_pixelSize * (kUnitsPerPixel * m_characterSize * 0.1f); }

void TextMesh::PrepareDraw() {
  if (m_dirty) Rebuild();
  // ShouldDraw needs a material, so a text without one gets its own here. It is created once and
  // joins the list only if its shader was found.
  if (m_materials.empty()) {
    if (!m_ownMaterial) m_ownMaterial = Material::Create("Engine/Text", "Text");
    if (m_ownMaterial && m_ownMaterial->GetShader()) m_materials.push_back(m_ownMaterial);
  }
}

std::shared_ptr<Mesh> TextMesh::DrawMesh() const {
  if (m_pixelSize.x <= 0 || !m_texture) return nullptr;
  return Mesh::Primitive(PrimitiveType::Quad);
}

Matrix4 TextMesh::DrawMatrix() const {
  const Vector2 size = WorldSize();
  // The anchor's value is read as a 3 by 3 grid, column by remainder and row by quotient. Value 0
  // moves the quad half its width toward +x and half its height toward -y; value 4 leaves it in
  // place.
  const int a = static_cast<int>(m_anchor);
  const float ax = (a % 3 == 0) ? 0.5f : (a % 3 == 1 ? 0.0f : -0.5f);
  const float ay = (a / 3 == 0) ? -0.5f : (a / 3 == 1 ? 0.0f : 0.5f);
  Matrix4 local = glm::translate(Matrix4(1.0f), Vector3(ax * size.x, ay * size.y, 0));
  // The floor keeps the scale above zero, so an empty text does not make the matrix singular.
  local = glm::scale(local, Vector3(std::max(size.x, 1e-6f), std::max(size.y, 1e-6f), 1));
  return GetTransform()->LocalToWorldMatrix() * local;
}

Bounds TextMesh::WorldBounds() const {
  // Takes the quad directly rather than DrawMesh, so the box follows the measured size even when
  // there is no texture.
  return Mesh::Primitive(PrimitiveType::Quad)->LocalBounds().Transformed(DrawMatrix());
}

void TextMesh::Properties(PropertyIO& io) {
  Renderer::Properties(io);
  io.Field("text", m_text);
  io.Field("color", m_color);
  io.Field("characterSize", m_characterSize);
  io.Field("fontSize", m_fontSize);
  io.Field("anchor", m_anchor);
  if (io.IsReading()) {
    // The fields are read past the setters, so the rebuild is requested here and the colour is
    // copied into the override block.
    m_dirty = true;
    SetColor(m_color);
  }
}

}  // namespace engine
