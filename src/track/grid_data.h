#pragma once
// GridData: one single-layer map export in flat-text form, as a grid of codes. The checkpoint restart
// parses a Level file into it, empties the rows before the restart row and prints it back.
//
// Row 0 of the grid is the last data line of the text (the bottom of the map), so row r is the track's
// absolute row r of a run that starts at the beginning of the level. Only one layer is understood.
// Bad input never stops the rewrite: a header value that is not a number keeps its default, a cell that
// is not a number reads as 0 and a data line shorter than the width has its missing cells as 0.
// A header whose width or height lies outside the bounds below is refused whole (a damaged or hostile file
// could otherwise ask for gigabytes): the grid is then empty and Refused() says so.

#include <string>
#include <string_view>
#include <vector>

class GridData {
 public:
  explicit GridData(std::string_view info);

  // The track is five columns wide; the margin leaves room for wider test maps.
  static constexpr int kMaxWidth = 32;
  // The longest world's map has a few thousand rows.
  static constexpr int kMaxHeight = 100000;

  // True when the header's numbers were out of bounds and nothing was read.
  bool Refused() const { return m_refused; }

  int m_width = 0;
  int m_height = 0;
  int m_tilewidth = 0;
  int m_tileheight = 0;
  std::string m_orientation;
  std::string m_tileset;
  std::string m_type;
  std::vector<int> m_data;  // m_height rows of m_width codes, row-major

  int At(int row, int column) const { return m_data[static_cast<size_t>(row * m_width + column)]; }
  // Sets rows 0 to startRowNumber - 1 (no more than the grid has) to 0; a start row of 0 or less changes nothing.
  void ClearRowsBelow(int startRowNumber);
  // Prints the grid as map text, LF after every line, rows from the top of the map down.
  void Save(std::string& info) const;

 private:
  bool m_refused = false;
};
