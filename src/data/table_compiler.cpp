/*
 * Turns tab-separated source text into table file bytes in two passes. ParseTableSource cuts the
 * text into a header and rows of unescaped cells, and CompileTableSource then checks the header,
 * parses each cell by its column's coding and feeds a TableWriter. Problems in the rows are
 * collected in the errors list so that one run reports them together, and tableBytes is assigned
 * only when none were added.
 */
#include "data/table_compiler.h"

#include <charconv>
#include <cmath>

namespace data {
namespace {

// Works left to right and consumes both characters of a known escape, so two backslashes and a t
// yield one backslash and a t, not a tab. An unknown escape, or a lone backslash at the end of the
// cell, is kept as written.
std::string Unescape(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size()) {
      const char next = cell[i + 1];
      if (next == 't' || next == 'n' || next == 'r' || next == '\\') {
        out.push_back(next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : '\\');
        ++i;
        continue;
      }
    }
    out.push_back(cell[i]);
  }
  return out;
}

std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    // Cutting comes before unescaping, so an escaped tab stays inside its cell. Empty cells are
    // kept: a line ending in a tab has an empty last cell.
    cells.push_back(Unescape(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start)));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return cells;
}

}  // namespace

bool ParseInt32(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character it cannot use, so ptr must also reach end: "12a" fails
  // here, though value already holds 12.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool ParseFloat32(std::string_view text, float& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars also accepts "inf" and "nan", which isfinite turns away.
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ParseTableSource(std::string_view source, const std::string& sourceName, std::vector<std::string>& header,
                      std::vector<SourceRow>& rows, std::vector<std::string>& errors) {
  // A UTF-8 byte order mark would otherwise become part of the first column name and fail the
  // header check.
  if (source.size() >= 3 && source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
  bool haveHeader = false;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < source.size()) {
    std::size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(start, end - start);
    start = end + 1;
    // Counted before the skips below, so errors name the line as a text editor numbers it.
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (!haveHeader) {
      header = SplitTabs(line);
      haveHeader = true;
      continue;
    }
    rows.push_back({lineNumber, SplitTabs(line)});
  }
  if (!haveHeader) {
    errors.push_back(sourceName + ": no header row");
    return false;
  }
  return true;
}

bool CompileTableSource(std::string_view source, std::span<const ColumnSpec> columns, const std::string& sourceName,
                        std::string& tableBytes, std::vector<std::string>& errors) {
  std::vector<std::string> header;
  std::vector<SourceRow> rows;
  if (!ParseTableSource(source, sourceName, header, rows, errors)) return false;

  // The caller's list may already hold errors, so success is judged by its growth, not by its
  // being empty.
  const std::size_t before = errors.size();
  std::string expected;
  for (const auto& column : columns) {
    if (!expected.empty()) expected += ' ';
    expected += ColumnName(column);
  }
  bool headerOk = header.size() == columns.size();
  for (std::size_t i = 0; headerOk && i < columns.size(); ++i) headerOk = header[i] == ColumnName(columns[i]);
  if (!headerOk) {
    errors.push_back(sourceName + ":1: the header row must name the columns " + expected);
    return false;
  }

  TableWriter writer;
  for (const auto& row : rows) {
    const std::string where = sourceName + ":" + std::to_string(row.line) + ": ";
    if (row.cells.size() != columns.size()) {
      errors.push_back(where + "has " + std::to_string(row.cells.size()) + " cells, the table has " +
                       std::to_string(columns.size()) + " columns");
      continue;
    }
    writer.BeginRow();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::string& cell = row.cells[i];
      const std::string name = ColumnName(columns[i]);
      switch (columns[i].coding) {
        case ColumnCoding::Int: {
          int32_t v = 0;
          if (!ParseInt32(cell, v)) errors.push_back(where + "column " + name + ": '" + cell + "' is not an int32");
          // A failed cell still writes v and the loop goes on to check the rest; the added error
          // keeps these bytes from reaching tableBytes.
          writer.WriteInt(v);
          break;
        }
        case ColumnCoding::Float: {
          float v = 0;
          if (!ParseFloat32(cell, v)) errors.push_back(where + "column " + name + ": '" + cell + "' is not a number");
          writer.WriteFloat(v);
          break;
        }
        case ColumnCoding::String:
          if (!writer.WriteString(cell)) {
            errors.push_back(where + "column " + name + ": a text of " + std::to_string(cell.size()) +
                             " bytes is longer than the " + std::to_string(kMaxStringBytes) + " a table text holds");
          }
          break;
        default:
          errors.push_back(where + "column " + name + ": the sources write no " + ColumnCodingName(columns[i].coding) +
                           " columns");
          break;
      }
    }
  }
  if (errors.size() != before) return false;
  tableBytes = writer.Finish();
  return true;
}

}  // namespace data
