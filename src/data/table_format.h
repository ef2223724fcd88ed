#pragma once
// The binary table format shared by the game's reader and the content tool's writer.
//
// A table file is a big-endian int32 row count followed by the rows back to back. Each row starts with an
// int16 row length (the reader keeps it but never uses it to find the next row), then its columns in the
// table's column order, each coded as below. There is no header beyond the count, no padding and no end
// marker; bytes after the last counted row are ignored.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// How one column is stored. The game's tables use Int, Float and String only.
enum class ColumnCoding {
  Int,     // int32
  Float,   // IEEE 754 float32, bit pattern most significant byte first
  String,  // int16 length L counting its own two bytes, then L - 2 bytes of UTF-8; L = 2 is the empty text
  Short,   // int16
  Bool,    // int16, true exactly when it equals 1
  Long,    // int64
  Double,  // IEEE 754 float64
  Date,    // int64 milliseconds after 1970-01-01 00:00:00
};

const char* ColumnCodingName(ColumnCoding coding);

struct ColumnSpec {
  const char* name;  // the field name; a trailing '_' (a field named after a C++ keyword) is not part of the column name
  ColumnCoding coding;
};

// The column's name as the table sources write it in their header row.
std::string ColumnName(const ColumnSpec& column);

// The longest text a string column holds: its length field counts two bytes of its own and tops out at 32767.
inline constexpr std::size_t kMaxStringBytes = 32765;

// The folder of the package that holds the tables; a table's resource path is this plus its file name.
inline constexpr std::string_view kTableFolder = "Base/ExcelData/";

// Writes a table file. Rows are opened with BeginRow and closed by the next BeginRow or by Finish; the
// row length field holds the number of bytes of the row's columns.
class TableWriter {
 public:
  void BeginRow();
  void WriteInt(int32_t value);
  void WriteFloat(float value);
  // False (and nothing written) when the text is longer than kMaxStringBytes.
  bool WriteString(std::string_view text);
  void WriteShort(int16_t value);
  void WriteBool(bool value);
  void WriteLong(int64_t value);
  void WriteDouble(double value);
  void WriteDate(int64_t millisecondsSince1970);

  int32_t RowCount() const { return m_rowCount; }
  // The whole file: the row count, then the rows.
  std::string Finish();

 private:
  void CloseRow();
  void PutBigEndian(uint64_t value, int bytes);

  std::string m_rows;
  int32_t m_rowCount = 0;
  std::size_t m_rowStart = 0;
  bool m_rowOpen = false;
};

// Appends value to out as `bytes` bytes, most significant first.
void AppendBigEndian(std::string& out, uint64_t value, int bytes);

}  // namespace data
