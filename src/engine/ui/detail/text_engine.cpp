/*
 * Sets label text: decodes UTF-8, picks a font, breaks and orders lines, and draws runs into a
 * shared atlas. Layout yields runs with positions and widths but no pixels; Rasterise takes such a
 * run with the layout's font file and size and finds or draws its pixels. Both go through one font
 * cache and set direction and script on the font before using it. The generation number ties the
 * two halves together: it rises when the atlas is cleared or made taller, and whoever holds atlas
 * coordinates must then fetch them again.
 */
#include "engine/ui/detail/text_engine.h"

#include <fmt/format.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>

#include <sys/mman.h>
#include <unistd.h>

#include "engine/log.h"
#include "engine/text/utf8.h"

namespace engine::detail {

namespace {

// Both the fixed width of the atlas and the limit of its height.
constexpr int kAtlasSize = 2048;
// The atlas starts this many rows tall and doubles when its shelves reach the bottom, up to kAtlasSize:
// its GPU copy is as tall as the image, and most screens' words fit in the first rows.
constexpr int kFirstAtlasRows = 256;
constexpr int kPadding = 1;

// Hands the whole pages of a buffer of zeros back to the system: they still read as zeros, and count in
// the process's resident memory again only once written. The atlas fills from the top, shelf by shelf,
// so most of it stays empty and costs nothing until words need it.
void ForgetZeroPages(std::vector<uint8_t>& zeros) {
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t start = reinterpret_cast<uintptr_t>(zeros.data());
  // The start rounds up and the end rounds down, so memory that shares a page with the buffer's
  // ends is left alone. With 4096-byte pages, a buffer from 5000 to 20000 gives back 8192 to
  // 16384.
  const uintptr_t begin = (start + page - 1) & ~(page - 1);
  const uintptr_t end = (start + zeros.size()) & ~(page - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

// A taller copy of the atlas, at least `rows` tall: the placed words keep their pixels (rows are top first,
// so they stay where they were) and the new rows are empty.
std::shared_ptr<UIImage> TallerAtlas(const UIImage& atlas, int rows) {
  // Doubles from the present height: 256 rows asked to hold 700 become 1024.
  int height = atlas.Height();
  while (height < rows && height < kAtlasSize) height *= 2;
  height = std::min(height, kAtlasSize);
  auto taller = std::make_shared<UIImage>(atlas.Width(), height, atlas.Name());
  // Must come before the copy: afterwards it would throw away the pixels just copied.
  ForgetZeroPages(taller->MutablePixels());
  // A flat copy works because the width, and so the row length, is unchanged.
  std::copy(atlas.Pixels().begin(), atlas.Pixels().end(), taller->MutablePixels().begin());
  return taller;
}

// Where the system keeps the two font families the toolkit sets text in.
const char* const kLatinFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
// Tried in order, so bold text falls back to the regular face when the bold file is absent.
const char* const kLatinBoldFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
const char* const kCjkFonts[] = {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                 "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc"};

// Returns an empty string when none exists. The error_code overload makes a path that cannot be
// examined count as absent instead of throwing.
template <size_t N>
std::string FirstExisting(const char* const (&files)[N]) {
  for (const char* f : files) {
    std::error_code ec;
    if (std::filesystem::exists(f, ec)) return f;
  }
  return {};
}

// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0;
    int extra = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      // The lead byte gives the top bits and the number of bytes to follow. E4 B8 AD starts as 4,
      // becomes 0x138, then 0x4E2D.
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      // A continuation byte with no lead, or a byte from F8 up, which starts no sequence.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    if (i + extra >= s.size()) {  // cut short at the end
      // Only the lead byte is consumed, so a lone E4 B8 at the end gives two replacement
      // characters.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (cc & 0x3F);
    }
    // A value that would have fitted in fewer bytes is refused: C0 80 would otherwise decode to
    // U+0000.
    bool overlong = (extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
    if (!ok || overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Skips one byte, not the whole claimed sequence, so valid text after a bad lead survives:
      // E4 41 42 becomes U+FFFD, A, B.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::string Encode(std::u32string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t cp : s) AppendUtf8(out, cp);
  return out;
}

// Wider than ideographs: it also takes in kana, Hangul, CJK punctuation and full-width forms.
// These choose the CJK font and allow line breaks on either side. U+3000 counts both here and in
// IsSpace.
bool IsCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

bool IsRtl(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// The ISO 15924 script HarfBuzz shapes a run with.
const char* ScriptOf(std::u32string_view run) {
  // The first character with a script listed here decides for the whole run; digits, spaces and
  // ASCII punctuation are passed over, and a run of nothing else gets the common script, Zyyy.
  for (char32_t c : run) {
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
        (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
      return "Arab";
    if (c >= 0x0590 && c <= 0x05FF) return "Hebr";
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0xAC00 && c <= 0xD7AF)) return "Hang";
    if (c >= 0x3040 && c <= 0x309F) return "Hira";
    if (c >= 0x30A0 && c <= 0x30FF) return "Kana";
    // Comes after the Hangul and kana tests, since IsCjk covers those ranges as well.
    if (IsCjk(c)) return "Hani";
    if (c >= 0x0400 && c <= 0x04FF) return "Cyrl";
    if (c >= 0x0370 && c <= 0x03FF) return "Grek";
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F)) return "Latn";
  }
  return "Zyyy";
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

}  // namespace

// The engine's caches and the atlas cursor. It owns the open fonts; callers of Font only borrow
// them.
struct TextEngine::Impl {
  bool ttfReady = false;
  bool ttfTried = false;
  // A font that failed to open is kept as null, so the failure is logged once and not retried.
  std::map<std::tuple<std::string, int>, TTF_Font*> fonts;
  std::unordered_map<std::string, float> widths;  // measured runs
  std::unordered_map<std::string, TextAtlasEntry> entries;
  // The next free place: runs sit side by side on a shelf as tall as its tallest run, and a new
  // shelf starts below it.
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  bool warnedFonts = false;

  ~Impl() {
    for (auto& [key, font] : fonts) {
      // Fonts have to be closed while the library is still running, hence before TTF_Quit.
      if (font) TTF_CloseFont(font);
    }
    if (ttfReady) TTF_Quit();
  }

  // Starts the library on first need and remembers the outcome, so a failed start is neither
  // repeated nor logged again.
  bool Init() {
    if (!ttfTried) {
      ttfTried = true;
      ttfReady = TTF_Init() == 0;
      if (!ttfReady) LogError(fmt::format("UIKT: ERROR: the font library did not start: {0}", TTF_GetError()));
    }
    return ttfReady;
  }

  TTF_Font* Font(const std::string& file, int size) {
    if (file.empty() || !Init()) return nullptr;
    // Clamped before the key is built, so all sizes above 512 share one font.
    size = std::clamp(size, 1, 512);
    auto key = std::make_tuple(file, size);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), size, 0);
    if (!font) LogError(fmt::format("UIKT: ERROR: cannot open the font \"{0}\": {1}", file, TTF_GetError()));
    fonts[key] = font;
    return font;
  }

  // Direction and script are state of the shared font and stay from the previous run, so this must
  // precede each measuring and each rendering.
  static void Prepare(TTF_Font* font, std::u32string_view run, bool rtl) {
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptOf(run));
  }
};

TextEngine& TextEngine::Instance() {
  static TextEngine engine;
  return engine;
}

TextEngine::TextEngine() : m_impl(std::make_unique<Impl>()) {
  // Full width from the start; only the height grows. Rasterise relies on this when it uses
  // kAtlasSize as the row length.
  m_atlas = std::make_shared<UIImage>(kAtlasSize, kFirstAtlasRows, "TextAtlas");
  ForgetZeroPages(m_atlas->MutablePixels());
}

// Defined here because unique_ptr needs the complete Impl to destroy it.
TextEngine::~TextEngine() = default;

bool TextEngine::FontsAvailable() {
  return !FirstExisting(kLatinFonts).empty() && m_impl->Init();
}

bool TextEngine::HasCjk(std::string_view text) {
  for (char32_t c : Decode(text)) {
    if (IsCjk(c)) return true;
  }
  return false;
}

bool TextEngine::HasRightToLeft(std::string_view text) {
  for (char32_t c : Decode(text)) {
    if (IsRtl(c)) return true;
  }
  return false;
}

std::string TextEngine::SanitiseUtf8(std::string_view text, bool* changed) {
  // A round trip through code points: bytes that do not decode come back as an encoded U+FFFD.
  std::string out = Encode(Decode(text));
  if (changed) *changed = out != text;
  return out;
}

std::string TextEngine::FontFileFor(std::string_view text, bool bold) const {
  // One CJK character moves the whole text to the CJK font. Without such a font the text falls
  // through to the Latin one.
  if (HasCjk(text)) {
    std::string cjk = FirstExisting(kCjkFonts);
    if (!cjk.empty()) return cjk;
  }
  return bold ? FirstExisting(kLatinBoldFonts) : FirstExisting(kLatinFonts);
}

float TextEngine::MeasureLine(std::string_view text, int fontSize, bool bold) {
  TextStyle style;
  style.fontSize = fontSize;
  style.bold = bold;
  // No width limit is set, so only line feeds break the text, and the result is then the widest
  // line.
  TextLayout layout = Layout(text, style);
  return layout.width;
}

TextLayout TextEngine::Layout(std::string_view utf8, const TextStyle& style) {
  TextLayout out;
  out.fontSize = std::max(1, style.fontSize);
  out.bold = style.bold;
  std::u32string text = Decode(utf8);
  std::string clean = Encode(text);
  out.fontFile = FontFileFor(clean, style.bold);
  TTF_Font* font = m_impl->Font(out.fontFile, out.fontSize);
  if (!font && !m_impl->warnedFonts) {
    m_impl->warnedFonts = true;
    LogWarning("UIKT: no font to set text in; label sizes are estimated");
  }
  // Without a font the layout still gets a size: at size 20 a line is 24 high before spacing, and
  // two Latin letters are 22 wide.
  float lineSkip = font ? static_cast<float>(TTF_FontLineSkip(font)) : out.fontSize * 1.2f;
  out.lineHeight = lineSkip + style.spacingY;

  // Width of a run in its direction (cached by font, size, direction and text).
  auto runWidth = [&](std::u32string_view run, bool rtl) -> float {
    if (run.empty()) return 0.0f;
    if (!font) {
      float w = 0;
      for (char32_t c : run) w += IsCjk(c) ? out.fontSize : out.fontSize * 0.55f;
      return w;
    }
    std::string s = Encode(run);
    // The key needs no bold flag, since a bold face is a different file. Direction is part of it
    // because shaping depends on it.
    std::string key = out.fontFile + '\x1f' + std::to_string(out.fontSize) + (rtl ? "R" : "L") + s;
    auto it = m_impl->widths.find(key);
    if (it != m_impl->widths.end()) return it->second;
    Impl::Prepare(font, run, rtl);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) w = 0;
    // Bounds the cache by dropping it whole; widths are simply measured again when next asked for.
    if (m_impl->widths.size() > 20000) m_impl->widths.clear();
    m_impl->widths.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w);
  };

  // Splits one line (logical order) into visual runs with FriBidi and measures them.
  auto makeLine = [&](std::u32string_view line, FriBidiParType base) {
    TextLine result;
    int n = static_cast<int>(line.size());
    if (n == 0) return result;
    std::vector<FriBidiChar> chars(line.begin(), line.end());
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    // The order matters: bracket types are worked out from the character types, and the levels
    // from both.
    fribidi_get_bidi_types(chars.data(), n, types.data());
    fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
    FriBidiParType dir = base;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, levels.data())) {
      // On failure the line becomes a single left-to-right run.
      std::fill(levels.begin(), levels.end(), 0);
    }
    struct Span {
      int start, length, level;
    };
    std::vector<Span> spans;
    // Groups neighbours of equal level. Four Latin characters followed by three Hebrew letters,
    // levels 0000111, give the spans (0, 4) and (4, 3).
    for (int i = 0; i < n;) {
      int j = i;
      while (j < n && levels[j] == levels[i]) ++j;
      spans.push_back({i, j - i, levels[i]});
      i = j;
    }
    // Rule L2: from the highest level down to the lowest odd one, reverse every run of spans at or above it.
    int maxLevel = 0, minOdd = 255;
    // With no odd level minOdd stays at 255, so the loop below does nothing and logical order
    // stands.
    for (const auto& p : spans) {
      maxLevel = std::max(maxLevel, p.level);
      if (p.level % 2 == 1) minOdd = std::min(minOdd, p.level);
    }
    for (int level = maxLevel; level >= minOdd && level > 0; --level) {
      for (size_t i = 0; i < spans.size();) {
        if (spans[i].level < level) {
          ++i;
          continue;
        }
        size_t j = i;
        while (j < spans.size() && spans[j].level >= level) ++j;
        // Spans A, B, C of levels 1, 2, 1: level 2 reverses B alone, then level 1 reverses all
        // three into C, B, A.
        std::reverse(spans.begin() + i, spans.begin() + j);
        i = j;
      }
    }
    float x = 0;
    for (const auto& p : spans) {
      TextRun run;
      std::u32string_view span = line.substr(p.start, p.length);
      // Only the spans were reordered. Characters inside a run stay in logical order, and shaping
      // in the run's direction places the glyphs.
      run.text = Encode(span);
      run.rightToLeft = p.level % 2 == 1;
      run.x = x;
      run.width = runWidth(span, run.rightToLeft);
      x += run.width;
      result.runs.push_back(std::move(run));
    }
    result.width = x;
    return result;
  };

  // Measures a candidate through the same ordering and shaping as the final line, so the wrapping
  // decision agrees with the width reported.
  auto lineWidth = [&](std::u32string_view line, FriBidiParType base) { return makeLine(line, base).width; };

  bool stop = false;
  size_t start = 0;
  bool firstParagraph = true;
  // The bound includes text.size(), so empty text yields one empty line and a final line feed
  // yields an empty last line.
  while (!stop && start <= text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    std::u32string_view paragraph(text.data() + start, end - start);
    // The paragraph's direction follows its first strong character.
    FriBidiParType base = FRIBIDI_PAR_LTR;
    for (char32_t c : paragraph) {
      FriBidiCharType t = fribidi_get_bidi_type(c);
      // Digits, spaces and punctuation are not letters and decide nothing; a paragraph without
      // letters stays left to right.
      if (FRIBIDI_IS_LETTER(t)) {
        base = FRIBIDI_IS_RTL(t) ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
        break;
      }
    }
    // The layout reports the first paragraph's direction, though each paragraph is ordered by its
    // own.
    if (firstParagraph) out.rightToLeft = base == FRIBIDI_PAR_RTL;
    firstParagraph = false;

    // Break into lines: between words, or between any two CJK characters, greedily.
    std::vector<std::u32string_view> lines;
    if (style.maxWidth <= 0) {
      lines.push_back(paragraph);
    } else {
      size_t lineStart = 0;
      size_t lastBreak = std::u32string::npos;  // a break opportunity after this index
      size_t i = 0;
      while (i < paragraph.size()) {
        // Says whether a line may end after character i: at a space, at a CJK character, or just
        // before one.
        bool breakable = IsSpace(paragraph[i]) || IsCjk(paragraph[i]) ||
                         (i + 1 < paragraph.size() && IsCjk(paragraph[i + 1]));
        std::u32string_view candidate = paragraph.substr(lineStart, i + 1 - lineStart);
        while (!candidate.empty() && IsSpace(candidate.back())) candidate.remove_suffix(1);
        // Trailing spaces were trimmed above, so they never push a line over. Requiring i >
        // lineStart keeps at least one character on each line, so the loop advances even when a
        // single character is wider than the limit.
        if (!candidate.empty() && i > lineStart && lineWidth(candidate, base) > style.maxWidth) {
          // Without a break opportunity the word itself is cut before character i. If "hello
          // world" overflows at the r, lastBreak is 5 and cut is 6: the line is "hello" and the
          // next starts at the w.
          size_t cut = lastBreak != std::u32string::npos && lastBreak >= lineStart ? lastBreak + 1 : i;
          std::u32string_view line = paragraph.substr(lineStart, cut - lineStart);
          while (!line.empty() && IsSpace(line.back())) line.remove_suffix(1);
          lines.push_back(line);
          lineStart = cut;
          while (lineStart < paragraph.size() && IsSpace(paragraph[lineStart])) ++lineStart;
          lastBreak = std::u32string::npos;
          // Goes back to the new line's start, as the characters after the cut must be measured
          // again as part of it.
          i = lineStart;
          continue;
        }
        if (breakable) lastBreak = i;
        ++i;
      }
      std::u32string_view rest = paragraph.substr(std::min(lineStart, paragraph.size()));
      lines.push_back(rest);
    }
    for (auto line : lines) {
      // Counts lines over all paragraphs, and stop ends the outer loop as well.
      if (style.maxLines > 0 && static_cast<int>(out.lines.size()) >= style.maxLines) {
        out.truncated = true;
        stop = true;
        break;
      }
      if (style.maxHeight > 0 && !out.lines.empty() && (out.lines.size() + 1) * out.lineHeight > style.maxHeight + 0.5f) {
        out.truncated = true;
        stop = true;
        break;
      }
      out.lines.push_back(makeLine(line, base));
    }
    if (end >= text.size()) break;
    start = end + 1;
  }
  for (const auto& l : out.lines) out.width = std::max(out.width, l.width);
  // Spacing lies between lines, so the last one's is taken off: three lines of 24 with spacing 4
  // make 3 * 28 - 4 = 80.
  out.height = out.lines.empty() ? 0.0f : out.lines.size() * out.lineHeight - style.spacingY;
  return out;
}

void TextEngine::ClearAtlas() {
  // Labels lay themselves out anew when they see the generation change.
  auto& im = *m_impl;
  // Ends the life of each entry pointer Rasterise has returned.
  im.entries.clear();
  im.shelfX = im.shelfY = im.shelfHeight = 0;
  ++m_generation;
  std::fill(m_atlas->MutablePixels().begin(), m_atlas->MutablePixels().end(), 0);
  ForgetZeroPages(m_atlas->MutablePixels());
  m_atlas->Touch();
}

// The pointer returned belongs to the entry map and lasts until ClearAtlas, which a later call to
// this method may run itself. Map growth does not move entries.
const TextAtlasEntry* TextEngine::Rasterise(const std::string& fontFile, int fontSize, const TextRun& run) {
  if (run.text.empty()) return nullptr;
  TTF_Font* font = m_impl->Font(fontFile, fontSize);
  if (!font) return nullptr;
  std::string key = fontFile + '\x1f' + std::to_string(fontSize) + (run.rightToLeft ? "R" : "L") + run.text;
  auto it = m_impl->entries.find(key);
  if (it != m_impl->entries.end()) return &it->second;

  std::u32string chars = Decode(run.text);
  Impl::Prepare(font, chars, run.rightToLeft);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;
  // In this format the bytes lie in memory as R, G, B, A on a little-endian machine, so alpha is
  // byte 3 in the copy below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return nullptr;
  // A run longer than 2046 pixels is cut at its right edge to fit a row with padding.
  int w = std::min(rgba->w, kAtlasSize - 2 * kPadding), h = std::min(rgba->h, kAtlasSize - 2 * kPadding);

  auto& im = *m_impl;
  // At shelfX 1900 a run 200 wide would reach 2101, so it opens a new shelf under the tallest run
  // of this one.
  if (im.shelfX + w + kPadding > kAtlasSize) {
    im.shelfX = 0;
    im.shelfY += im.shelfHeight + kPadding;
    im.shelfHeight = 0;
  }
  if (im.shelfY + h + kPadding > kAtlasSize) {
    ClearAtlas();  // full: start again
  } else if (im.shelfY + h + kPadding > m_atlas->Height()) {
    // The placed words stay, but their texture coordinates (fractions of the height) change: labels lay
    // themselves out anew when they see the generation change.
    m_atlas = TallerAtlas(*m_atlas, im.shelfY + h + kPadding);
    ++m_generation;
  }
  // Built only now, because clearing moves the cursor and both branches above change the
  // generation. The pixel reference below must wait too, as growing replaces the image.
  TextAtlasEntry entry{im.shelfX + kPadding, im.shelfY + kPadding, w, h, m_generation};
  auto& pixels = m_atlas->MutablePixels();
  SDL_LockSurface(rgba);
  for (int y = 0; y < h; ++y) {
    // Surface rows may be padded, so the source steps by pitch while the atlas steps by its width.
    const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    uint8_t* dst = &pixels[(static_cast<size_t>(entry.y + y) * kAtlasSize + entry.x) * 4];
    for (int x = 0; x < w; ++x) {
      dst[x * 4 + 0] = 255;
      dst[x * 4 + 1] = 255;
      dst[x * 4 + 2] = 255;
      // Alpha alone carries the glyph shapes; the colour is white throughout.
      dst[x * 4 + 3] = src[x * 4 + 3];
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  // Leaves one empty column between runs: a run 50 wide placed at x 1 is followed by one at x 52.
  im.shelfX += w + kPadding;
  im.shelfHeight = std::max(im.shelfHeight, h);
  // Only the new run's rectangle changed: the GPU copy takes just it.
  m_atlas->Touch(UIImage::Region{entry.x, entry.y, w, h});
  return &(im.entries[key] = entry);
}

}  // namespace engine::detail
