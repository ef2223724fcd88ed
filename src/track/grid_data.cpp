/*
 * Reads a map text into a grid of integers and prints such a grid back as text. The constructor
 * first walks the header lines section by section until it meets the data key, then checks the
 * size, then fills the cells from the last line upwards. ClearRowsBelow and Save work on the
 * result and rely on m_data holding exactly m_height times m_width cells. The printed text can be
 * read in again by the constructor with the same row numbers.
 */
#include "track/grid_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.h"
#include "util/math/parse_utils.h"

namespace {

enum class Section { None, Header, Tileset, Layer };

int ParseOr(std::string_view text, int fallback) {
  int value = 0;
  return ParseUtils::CanParseToInt(text, true, &value) ? value : fallback;
}

// The first `width` comma-separated cells of a line.
std::vector<std::string_view> Cells(std::string_view line, int width) {
  // Anything after the last wanted cell is ignored, so the comma that Save puts at the end of a
  // line adds no cell. A line that runs out early gives fewer cells, and the callers check for
  // that.
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (static_cast<int>(cells.size()) < width) {
    const size_t end = line.find(',', start);
    cells.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return cells;
}

bool AllZero(std::string_view line, int width) {
  const std::vector<std::string_view> cells = Cells(line, width);
  // A short line does not count as blank, so it is kept as a row.
  if (static_cast<int>(cells.size()) < width) return false;
  return std::all_of(cells.begin(), cells.end(), [](std::string_view c) { return c == "0"; });
}

}  // namespace

GridData::GridData(std::string_view info) {
  std::vector<std::string_view> lines;
  for (size_t start = 0; start <= info.size();) {
    size_t end = info.find('\n', start);
    if (end == std::string_view::npos) end = info.size();
    // Empty lines are dropped here, so a line end at the end of the text does not become row 0.
    if (end > start) lines.push_back(info.substr(start, end - start));
    start = end + 1;
  }

  Section section = Section::None;
  size_t dataLine = lines.size();
  bool hasData = false;
  for (size_t i = 0; i < lines.size() && !hasData; ++i) {
    const std::string_view line = lines[i];
    if (line.starts_with("[layer]")) {
      section = Section::Layer;
      continue;
    }
    if (line.starts_with("[tilesets]")) {
      section = Section::Tileset;
      continue;
    }
    if (line.starts_with("[header]")) {
      section = Section::Header;
      continue;
    }
    const size_t eq = line.find('=');
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
    switch (section) {
      case Section::None: break;
      case Section::Header:
        if (key == "width") m_width = std::max(0, ParseOr(value, m_width));
        if (key == "height") m_height = ParseOr(value, m_height);
        if (key == "tilewidth") m_tilewidth = ParseOr(value, m_tilewidth);
        if (key == "tileheight") m_tileheight = ParseOr(value, m_tileheight);
        if (key == "orientation") m_orientation = std::string(value);
        break;
      case Section::Tileset:
        if (key == "tileset") m_tileset = std::string(value);
        break;
      case Section::Layer:
        if (key == "type") m_type = std::string(value);
        if (key == "data") {
          // Reaching the data key ends the loop; every stored line after it is taken as a row of
          // cells.
          hasData = true;
          dataLine = i + 1;
        }
        break;
    }
  }

  // The check comes before the grid is allocated, so the numbers in the header cannot set its size
  // unchecked. The header's height serves only for this test and is replaced by the number of rows
  // found.
  if (m_width > kMaxWidth || m_height < 0 || m_height > kMaxHeight) {
    engine::LogError(fmt::format("GRID: ERROR: a map of {0} x {1} tiles is refused: the bounds are {2} columns and {3} rows",
                                 m_width, m_height, kMaxWidth, kMaxHeight));
    m_refused = true;
    m_width = 0;
    m_height = 0;
    return;
  }
  size_t first = dataLine;
  if (hasData) {
    while (first < lines.size() && AllZero(lines[first], m_width)) ++first;
    // Blank rows are cut from the top of the map only, which leaves the row numbers counted from
    // the bottom as they were. Of 1000 lines with 40 blank ones on top, 960 rows remain. A map
    // that is blank throughout keeps all its rows.
    if (first == lines.size()) first = dataLine;
  }
  const int rows = hasData ? static_cast<int>(lines.size() - first) : 0;
  m_data.assign(static_cast<size_t>(rows) * static_cast<size_t>(m_width), 0);
  for (int r = 0; r < rows; ++r) {
    const std::string_view line = lines[lines.size() - 1 - static_cast<size_t>(r)];
    const std::vector<std::string_view> cells = Cells(line, m_width);
    if (static_cast<int>(cells.size()) < m_width) engine::LogInfo("数据错误!");
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      m_data[static_cast<size_t>(r * m_width + c)] = ParseOr(cells[static_cast<size_t>(c)], 0);
    }
  }
  m_height = rows;
}

void GridData::ClearRowsBelow(int startRowNumber) {
  const int rows = std::min(startRowNumber, m_height);
  if (rows <= 0) return;
  // Rows lie one after another from row 0, so one fill covers them: 3 rows of width 5 are the
  // first 15 cells.
  std::fill(m_data.begin(), m_data.begin() + static_cast<std::ptrdiff_t>(rows) * m_width, 0);
}

void GridData::Save(std::string& info) const {
  std::string out;
  out.reserve(static_cast<size_t>(m_height) * static_cast<size_t>(m_width) * 4 + 128);
  out += "[header]\n";
  out += "width=" + std::to_string(m_width) + "\n";
  out += "height=" + std::to_string(m_height) + "\n";
  out += "tilewidth=" + std::to_string(m_tilewidth) + "\n";
  out += "tileheight=" + std::to_string(m_tileheight) + "\n";
  out += "orientation=" + m_orientation + "\n";
  out += "[tilesets]\n";
  out += "tileset=" + m_tileset + "\n";
  out += "[layer]\n";
  out += "type=" + m_type + "\n";
  out += "data=\n";
  // The last row is printed first, the reverse of the order in which the constructor numbers the
  // lines.
  for (int r = m_height - 1; r >= 0; --r) {
    for (int c = 0; c < m_width; ++c) {
      out += std::to_string(At(r, c));
      out += ',';
    }
    out += '\n';
  }
  info = std::move(out);
}
