#pragma once
// Text measuring, line breaking, bidirectional ordering and rasterising for labels.
//
// Fonts come from the system font folders (fonts-dejavu-core, fonts-wqy-microhei): a text with CJK
// characters is set in WenQuanYi Micro Hei, any other in DejaVu Sans. Lines are broken in logical order
// (between words, and between any two CJK characters), then each line is split by GNU FriBidi into runs of
// one direction and put in visual order; each run is shaped by SDL2_ttf's HarfBuzz in its own direction
// and script. Rasterised runs live in one shared atlas image, keyed by font, size and text.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_image.h"

namespace engine::detail {

struct TextAtlasEntry {
  int x = 0, y = 0, width = 0, height = 0;  // pixels in the atlas, top-left origin
  uint64_t generation = 0;
};

struct TextRun {
  std::string text;  // logical order
  bool rightToLeft = false;
  float x = 0;       // from the line's left end
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;  // visual order, left to right
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;
  float height = 0;
  float lineHeight = 0;
  int fontSize = 0;
  bool rightToLeft = false;  // the paragraph's base direction
  bool bold = false;
  std::string fontFile;
  bool truncated = false;  // lines were dropped to fit
};

struct TextStyle {
  int fontSize = 32;
  bool bold = false;
  int spacingY = 0;
  float maxWidth = 0;  // 0: no wrapping except at line breaks
  int maxLines = 0;    // 0: no limit
  float maxHeight = 0; // 0: no limit; lines past it are dropped
};

class TextEngine {
 public:
  static TextEngine& Instance();

  // Lays a UTF-8 text out; invalid UTF-8 is replaced character by character (U+FFFD).
  TextLayout Layout(std::string_view text, const TextStyle& style);
  // The width of one line of text in one font (no wrapping).
  float MeasureLine(std::string_view text, int fontSize, bool bold);
  // The font file the text is set in.
  std::string FontFileFor(std::string_view text, bool bold) const;

  // The rasterised run, placed in the atlas (rasterised on first use). Null when the fonts are missing.
  const TextAtlasEntry* Rasterise(const std::string& fontFile, int fontSize, const TextRun& run);
  const std::shared_ptr<UIImage>& Atlas() const { return m_atlas; }
  // Forgets every rasterised run, as when the atlas fills up (benchmarks start each run from it).
  void ClearAtlas();
  // Grows whenever the atlas is cleared (entries of older generations are gone) or made taller (their
  // pixels stay, their texture coordinates change).
  uint64_t Generation() const { return m_generation; }
  bool FontsAvailable();

  // Whether a text holds CJK characters, or right-to-left ones.
  static bool HasCjk(std::string_view text);
  static bool HasRightToLeft(std::string_view text);
  // Valid UTF-8 for any input.
  static std::string SanitiseUtf8(std::string_view text, bool* changed = nullptr);

  ~TextEngine();

 private:
  TextEngine();
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  std::shared_ptr<UIImage> m_atlas;
  uint64_t m_generation = 1;
};

}  // namespace engine::detail
