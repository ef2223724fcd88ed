/*
 * Lays out a label's text and turns it into quads that sample the shared text atlas. Setters that
 * affect line breaks or size mark the layout dirty, and ProcessText redoes it when something next
 * needs it; the others only ask for new geometry. When drawing, the panel calls MainImage, which
 * notices an atlas that has moved on, and then Fill, which places the rasterised runs. A label
 * with a key also listens for language changes while it is enabled.
 */
#include "engine/ui/ui_label.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.h"
#include "engine/templates/property_io.h"
#include "engine/ui/detail/text_engine.h"
#include "engine/ui/localization.h"

namespace engine {

namespace {
// These three tables follow the order of their enums, because Properties indexes them by enum
// value and FromName casts the index back.
constexpr std::array<const char*, 4> kAlignmentNames{"Automatic", "Left", "Center", "Right"};
constexpr std::array<const char*, 4> kOverflowNames{"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"};
constexpr std::array<const char*, 3> kEffectNames{"None", "Shadow", "Outline"};
// The smallest size ShrinkContent tries.
constexpr int kMinimumFontSize = 4;

template <class E, size_t N>
E FromName(const std::array<const char*, N>& names, const std::string& name, E fallback) {
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<E>(i);
  }
  return fallback;
}
}  // namespace

// Kept out of the header, so users of the label need not know the text engine's types.
struct UILabel::Layout {
  detail::TextLayout text;
  uint64_t generation = 0;  // the text atlas generation its geometry was made in
};

UILabel::UILabel() = default;
UILabel::~UILabel() {
  // The listener captures this, so it must not outlive the label.
  if (m_localizeListener) Localization::RemoveOnLocalize(m_localizeListener);
}

void UILabel::SetText(std::string text) {
  bool changed = false;
  std::string clean = detail::TextEngine::SanitiseUtf8(text, &changed);
  if (changed) LogWarning(fmt::format(
      "UIKT: the text of the label \"{0}\" is not valid UTF-8; bad bytes are replaced",
      Name()));
  // Compares the cleaned text, so setting the same text again costs no new layout.
  if (clean == m_text) return;
  m_text = std::move(clean);
  Invalidate();
}

void UILabel::SetKey(std::string key) {
  m_key = std::move(key);
  // A label that is not active only stores the key and shows its text; OnEnable adds the listener
  // later. An id of 0 means there is no listener, which keeps a second SetKey from adding another.
  if (IsActiveAndEnabled() && !m_localizeListener && !m_key.empty()) {
    m_localizeListener = Localization::AddOnLocalize([this] { ApplyLocalization(); });
  }
  ApplyLocalization();
}

void UILabel::ApplyLocalization() {
  // An empty key leaves the current text as it is.
  if (!m_key.empty()) SetText(Localization::Get(m_key));
}

void UILabel::SetFontSize(int size) {
  size = std::clamp(size, 1, 512);
  if (size == m_fontSize) return;
  m_fontSize = size;
  Invalidate();
}
void UILabel::SetBold(bool bold) {
  if (bold == m_bold) return;
  m_bold = bold;
  Invalidate();
}
void UILabel::SetAlignment(Alignment alignment) {
  // Alignment is read only in Fill, so the layout stays valid and just the geometry is made again.
  // The same holds for the effect, its colour and its distance.
  m_alignment = alignment;
  MarkChanged();
}
void UILabel::SetOverflow(Overflow overflow) {
  if (overflow == m_overflow) return;
  m_overflow = overflow;
  Invalidate();
}
void UILabel::SetEffect(Effect effect) {
  m_effect = effect;
  MarkChanged();
}
void UILabel::SetEffectColor(const Color& color) {
  m_effectColor = color;
  MarkChanged();
}
void UILabel::SetEffectDistance(const Vector2& distance) {
  m_effectDistance = distance;
  MarkChanged();
}
void UILabel::SetSpacingY(int spacing) {
  if (spacing == m_spacingY) return;
  m_spacingY = spacing;
  Invalidate();
}
void UILabel::SetMaxLineCount(int count) {
  count = std::max(0, count);
  if (count == m_maxLineCount) return;
  m_maxLineCount = count;
  Invalidate();
}

void UILabel::Invalidate() {
  // Only flags the work: several setters in a row cost one layout, done by the next ProcessText.
  m_dirty = true;
  MarkChanged();
}

void UILabel::OnResize() {
  // A label that sizes itself to its text would otherwise answer its own resize.
  if (m_overflow != Overflow::ResizeFreely) Invalidate();
}

void UILabel::ProcessText() {
  // Cheap when nothing changed, so every getter can call it first.
  if (!m_dirty && m_layout) return;
  m_dirty = false;
  auto& engine = detail::TextEngine::Instance();
  detail::TextStyle style;
  style.fontSize = m_fontSize;
  style.bold = m_bold;
  style.spacingY = m_spacingY;
  style.maxLines = m_maxLineCount;
  auto layout = std::make_shared<Layout>();
  switch (m_overflow) {
    case Overflow::ResizeFreely:
      // No width is set here, as the label's size comes from the text and not the other way round.
      layout->text = engine.Layout(m_text, style);
      break;
    case Overflow::ResizeHeight:
      style.maxWidth = static_cast<float>(m_width);
      layout->text = engine.Layout(m_text, style);
      break;
    case Overflow::ClampContent:
      style.maxWidth = static_cast<float>(m_width);
      style.maxHeight = static_cast<float>(m_height);
      layout->text = engine.Layout(m_text, style);
      break;
    case Overflow::ShrinkContent:
      style.maxWidth = static_cast<float>(m_width);
      // Tries one size after another, starting with the label's own. If none fits, the layout at
      // the minimum size stays. From 32 down to 4 that is up to 29 layouts, so long texts in small
      // boxes are costly. The half unit of slack accepts a text 40.4 high in a box of 40.
      for (int size = m_fontSize; size >= kMinimumFontSize; --size) {
        style.fontSize = size;
        layout->text = engine.Layout(m_text, style);
        if (layout->text.height <= m_height + 0.5f && layout->text.width <= m_width + 0.5f && !layout->text.truncated)
          break;
      }
      break;
  }
  m_layout = layout;
  if (m_overflow == Overflow::ResizeFreely) {
    // Rounded up so the text is never wider or higher than its widget: 120.2 becomes 121.
    UIWidget::SetSize(static_cast<int>(std::ceil(m_layout->text.width)), static_cast<int>(std::ceil(m_layout->text.height)));
  } else if (m_overflow == Overflow::ResizeHeight) {
    int height = static_cast<int>(std::ceil(m_layout->text.height));
    if (height != m_height) {
      m_height = std::max(height, MinWidth());
      // Text is laid out as it is drawn, after the frame's layout: the next frame lays out again, so that
      // what is anchored to the label (a plate round a hint) follows its new lines.
      UIChanges::Note();
    }
  }
  // A new layout makes the old quads stale. When Fill is the caller, the panel clears this flag
  // after Fill returns.
  m_changed = true;
}

Vector2 UILabel::PrintedSize() {
  // Under ResizeFreely or ResizeHeight, asking for the size may itself resize the widget, since
  // the pending layout is done here.
  ProcessText();
  return {m_layout->text.width, m_layout->text.height};
}

int UILabel::LineCount() {
  ProcessText();
  return static_cast<int>(m_layout->text.lines.size());
}

int UILabel::PrintedFontSize() {
  ProcessText();
  return m_layout->text.fontSize;
}

bool UILabel::IsRightToLeft() {
  ProcessText();
  return m_layout->text.rightToLeft;
}

std::string UILabel::FontFile() {
  ProcessText();
  return m_layout->text.fontFile;
}

std::shared_ptr<UIImage> UILabel::MainImage() const {
  auto& engine = detail::TextEngine::Instance();
  // Without an image the panel skips the label, so an empty text makes no draw call.
  if (m_text.empty()) return nullptr;
  // The atlas has changed since the quads were made, so their texture coordinates may point at
  // other pixels. The panel asks for the image before it tests m_changed, so the label is filled
  // again in the same pass.
  if (m_layout && m_layout->generation != engine.Generation()) m_changed = true;
  return engine.Atlas();
}

void UILabel::Fill(UIGeometry& geometry) {
  ProcessText();
  auto& engine = detail::TextEngine::Instance();
  const detail::TextLayout& text = m_layout->text;
  m_layout->generation = engine.Generation();
  UIRect r = LocalRect();
  Vector2 pivot = PivotOffset();

  Alignment align = m_alignment;
  if (align == Alignment::Automatic) {
    // A centred pivot wins over the text's direction; right-to-left text goes right only when the
    // pivot is left of the centre.
    if (pivot.x == 0.5f) align = Alignment::Center;
    else if (pivot.x > 0.5f || text.rightToLeft) align = Alignment::Right;
    else align = Alignment::Left;
  }
  float top;
  // The y axis points up. In a rectangle from -50 to 50, a text 40 high starts at 50 for a top
  // pivot, at -10 for a bottom pivot and at 20 otherwise.
  if (pivot.y == 1.0f) top = r.yMax;
  else if (pivot.y == 0.0f) top = r.yMin + text.height;
  else top = r.Center().y + text.height * 0.5f;

  // Read after each run is placed: placing one can make the atlas taller.
  auto atlasWidth = [&engine] { return static_cast<float>(engine.Atlas()->Width()); };
  auto atlasHeight = [&engine] { return static_cast<float>(engine.Atlas()->Height()); };
  // Places the whole text once, moved by an offset and in one colour; effects are further copies
  // of it.
  auto emit = [&](const Vector2& offset, const Color& color) {
    for (size_t i = 0; i < text.lines.size(); ++i) {
      const detail::TextLine& line = text.lines[i];
      float lineX = r.xMin;
      if (align == Alignment::Right) lineX = r.xMax - line.width;
      else if (align == Alignment::Center) lineX = r.xMin + (r.Width() - line.width) * 0.5f;
      lineX = std::round(lineX);
      float lineTop = std::round(top - static_cast<float>(i) * text.lineHeight);
      for (const detail::TextRun& run : line.runs) {
        const detail::TextAtlasEntry* e = engine.Rasterise(text.fontFile, text.fontSize, run);
        // A run without an atlas entry is left out and the rest of the line keeps its place.
        if (!e) continue;
        float x0 = lineX + run.x + offset.x, y1 = lineTop + offset.y;
        const float w = atlasWidth(), h = atlasHeight();
        geometry.AddQuad(x0, y1 - e->height, x0 + e->width, y1, e->x / w, e->y / h, (e->x + e->width) / w,
                         (e->y + e->height) / h, color);
      }
    }
  };
  Color effect = m_effectColor;
  // The effect fades with the label: 0.5 of its own at a label alpha of 0.5 gives 0.25.
  effect.a *= m_color.a;
  const size_t first = geometry.vertices.size();
  // Rasterising a run may find the atlas full and clear it, wiping the runs placed before it, or make it
  // taller, moving their texture coordinates: then the label is filled once more, into the new atlas,
  // where all its runs are placed.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint64_t generation = engine.Generation();
    // Drops what the previous attempt placed but keeps vertices that were in the geometry before
    // this call.
    geometry.vertices.resize(first);
    if (m_effect == Effect::Shadow) {
      // The y distance is turned round, so the default of (2, 2) puts the shadow 2 to the right
      // and 2 down.
      emit({m_effectDistance.x, -m_effectDistance.y}, effect);
    } else if (m_effect == Effect::Outline) {
      const Vector2 d = m_effectDistance;
      // Eight copies, at the corners and the sides, so an outlined run takes nine quads with its
      // own.
      for (Vector2 o : {Vector2(d.x, d.y), Vector2(-d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, -d.y),
                        Vector2(d.x, 0), Vector2(-d.x, 0), Vector2(0, d.y), Vector2(0, -d.y)}) {
        emit(o, effect);
      }
    }
    // Placed last, so the text lies over its effect.
    emit({0, 0}, m_color);
    if (engine.Generation() == generation) break;
  }
  // MainImage compares against this to tell whether the quads still match the atlas.
  m_layout->generation = engine.Generation();
}

void UILabel::MakePixelPerfect() {
  ProcessText();
  UIWidget::SetSize(static_cast<int>(std::ceil(m_layout->text.width)), static_cast<int>(std::ceil(m_layout->text.height)));
}

void UILabel::OnEnable() {
  UIWidget::OnEnable();
  if (!m_key.empty()) {
    if (!m_localizeListener) m_localizeListener = Localization::AddOnLocalize([this] { ApplyLocalization(); });
    // Looked up again, since the language may have changed while the label was not listening.
    ApplyLocalization();
  }
  // Comes after the lookup, so the size is that of the localised text.
  ProcessText();
}

void UILabel::OnDisable() {
  UIWidget::OnDisable();
  if (m_localizeListener) {
    Localization::RemoveOnLocalize(m_localizeListener);
    // Back to 0, or the next OnEnable would take the label for one that still listens.
    m_localizeListener = 0;
  }
}

void UILabel::Properties(PropertyIO& io) {
  UIWidget::Properties(io);
  // The enums travel as names, so these are brought up to date before writing and turned back into
  // enums after reading.
  if (!io.IsReading()) {
    m_alignmentName = kAlignmentNames[static_cast<int>(m_alignment)];
    m_overflowName = kOverflowNames[static_cast<int>(m_overflow)];
    m_effectName = kEffectNames[static_cast<int>(m_effect)];
  }
  io.Field("text", m_text);
  io.Field("key", m_key);
  io.Field("translate", m_translate);
  io.Field("fontSize", m_fontSize);
  io.Field("bold", m_bold);
  io.Field("alignment", m_alignmentName);
  io.Field("overflow", m_overflowName);
  io.Field("effect", m_effectName);
  io.Field("effectColor", m_effectColor);
  io.Field("effectDistance", m_effectDistance);
  io.Field("spacingY", m_spacingY);
  io.Field("maxLineCount", m_maxLineCount);
  if (io.IsReading()) {
    // An unknown name falls back to the default instead of failing the load.
    m_alignment = FromName(kAlignmentNames, m_alignmentName, Alignment::Automatic);
    m_overflow = FromName(kOverflowNames, m_overflowName, Overflow::ResizeFreely);
    m_effect = FromName(kEffectNames, m_effectName, Effect::None);
    // The fields were filled without their setters, so the range, the cleaning and the new layout
    // are caught up on here. A key that was read is looked up in OnEnable.
    m_fontSize = std::clamp(m_fontSize, 1, 512);
    m_text = detail::TextEngine::SanitiseUtf8(m_text);
    Invalidate();
  }
}

}  // namespace engine
