#pragma once
// Compiles a table's readable source into the binary table file.
//
// The source is tab-separated UTF-8 text: a header row naming the columns in file order (it must equal the
// table's columns), then one line per row. Empty lines and lines starting with '#' are skipped. In a text
// cell, \t, \n, \r and \\ stand for a tab, a line feed, a carriage return and a backslash. Integer cells
// are decimal int32, float cells decimal numbers.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/table_format.h"

namespace data {

// One row of a source as its cells, after unescaping, with the line it came from.
struct SourceRow {
  int line = 0;
  std::vector<std::string> cells;
};

// Splits a source into its header and rows. Appends "<sourceName>:<line>: ..." lines to errors.
bool ParseTableSource(std::string_view source, const std::string& sourceName, std::vector<std::string>& header,
                      std::vector<SourceRow>& rows, std::vector<std::string>& errors);

// Compiles a source against the columns; false (with errors) on a wrong header, a wrong cell count, a cell
// that does not parse as its column's number, or a text longer than the format holds.
bool CompileTableSource(std::string_view source, std::span<const ColumnSpec> columns, const std::string& sourceName,
                        std::string& tableBytes, std::vector<std::string>& errors);

// Strict decimal parses of a whole cell (surrounding spaces not allowed).
bool ParseInt32(std::string_view text, int32_t& value);
bool ParseFloat32(std::string_view text, float& value);

}  // namespace data
