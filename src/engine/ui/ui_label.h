#pragma once
// Labels: widgets that show UTF-8 text.
//
// Text is shaped and rasterised through SDL2_ttf (with HarfBuzz, so Arabic letters join), and put in
// visual order with GNU FriBidi, so right-to-left text reads correctly, also mixed with numbers and Latin.
// The font is picked per text: a CJK font (WenQuanYi Micro Hei) when the text holds Chinese, Japanese or
// Korean characters, else DejaVu Sans (Latin, Cyrillic, Greek, Arabic). Rasterised runs are kept in one
// shared text atlas, so redrawing a label costs nothing and labels batch together.
//
// Size. With overflow ResizeFreely the label takes the size of its text; ResizeHeight keeps the width,
// wraps lines and takes their height; ShrinkContent wraps and shrinks the font until the text fits;
// ClampContent wraps and drops the lines that do not fit. A "\n" in the text starts a new line.
//
// Template properties: "text", "key" (a localisation key: the text follows the current language, see
// engine/ui/localization.h), "fontSize" (pixels), "alignment" ("Automatic", "Left", "Center", "Right";
// Automatic follows the pivot, and right-to-left text aligns right under it), "overflow" ("ShrinkContent",
// "ClampContent", "ResizeFreely", "ResizeHeight"), "effect" ("None", "Shadow", "Outline"), "effectColor",
// "effectDistance" ([x, y]), "spacingY" (pixels between lines), "maxLineCount" (0: no limit), "bold"
// (bool), and those of UIWidget.

#include <string>
#include <vector>

#include "engine/ui/ui_widget.h"

namespace engine {

class UILabel : public UIWidget {
 public:
  enum class Alignment { Automatic, Left, Center, Right };
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
  enum class Effect { None, Shadow, Outline };

  UILabel();
  ~UILabel() override;

  const std::string& Text() const { return m_text; }
  // Invalid UTF-8 is shown with replacement characters (logged once per label).
  void SetText(std::string text);
  const std::string& Key() const { return m_key; }
  // Makes the label show the localised text of `key` now and whenever the language changes.
  void SetKey(std::string key);
  // A text that is the same in every language (a name, a symbol): the template says so with
  // "translate": false, and the content check accepts it without a key.
  bool Translate() const { return m_translate; }

  int FontSize() const { return m_fontSize; }
  void SetFontSize(int size);
  bool Bold() const { return m_bold; }
  void SetBold(bool bold);
  Alignment GetAlignment() const { return m_alignment; }
  void SetAlignment(Alignment alignment);
  Overflow GetOverflow() const { return m_overflow; }
  void SetOverflow(Overflow overflow);
  Effect GetEffect() const { return m_effect; }
  void SetEffect(Effect effect);
  const Color& EffectColor() const { return m_effectColor; }
  void SetEffectColor(const Color& color);
  const Vector2& EffectDistance() const { return m_effectDistance; }
  void SetEffectDistance(const Vector2& distance);
  int SpacingY() const { return m_spacingY; }
  void SetSpacingY(int spacing);
  int MaxLineCount() const { return m_maxLineCount; }
  void SetMaxLineCount(int count);

  // The laid-out text: its size in UI units, the number of lines, the font size used (ShrinkContent may
  // use a smaller one) and whether the paragraph runs right to left.
  Vector2 PrintedSize();
  int LineCount();
  int PrintedFontSize();
  bool IsRightToLeft();
  // The font file chosen for the text.
  std::string FontFile();

  std::shared_ptr<UIImage> MainImage() const override;
  void Fill(UIGeometry& geometry) override;
  void MakePixelPerfect() override;
  // Lays the text out now (it happens on demand otherwise).
  void ProcessText();

  void OnEnable() override;
  void OnDisable() override;
  void Properties(PropertyIO& io);

 protected:
  void OnResize() override;

 private:
  struct Layout;
  void Invalidate();
  void ApplyLocalization();

  std::string m_text;
  std::string m_key;
  bool m_translate = true;
  int m_fontSize = 32;
  bool m_bold = false;
  Alignment m_alignment = Alignment::Automatic;
  Overflow m_overflow = Overflow::ResizeFreely;
  Effect m_effect = Effect::None;
  Color m_effectColor{0, 0, 0, 1};
  Vector2 m_effectDistance{2, 2};
  int m_spacingY = 0;
  int m_maxLineCount = 0;
  std::string m_alignmentName = "Automatic", m_overflowName = "ResizeFreely", m_effectName = "None";
  std::shared_ptr<Layout> m_layout;
  bool m_dirty = true;
  uint64_t m_localizeListener = 0;
};

}  // namespace engine
