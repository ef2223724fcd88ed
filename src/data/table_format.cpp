/*
 * Builds the binary table file. TableWriter appends each row's length field and big-endian columns
 * to m_rows, and Finish puts the row count in front. BeginRow must precede a row's writes, and
 * these must follow the column order, since nothing in the bytes marks a column's coding.
 */
#include "data/table_format.h"

#include <bit>

namespace data {

const char* ColumnCodingName(ColumnCoding coding) {
  switch (coding) {
    case ColumnCoding::Int: return "int32";
    case ColumnCoding::Float: return "float32";
    case ColumnCoding::String: return "string";
    case ColumnCoding::Short: return "int16";
    case ColumnCoding::Bool: return "bool";
    case ColumnCoding::Long: return "int64";
    case ColumnCoding::Double: return "float64";
    case ColumnCoding::Date: return "date";
  }
  return "?";
}

std::string ColumnName(const ColumnSpec& column) {
  std::string name = column.name;
  // `typeid_` gives "typeid"; only one underscore is dropped.
  if (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

void AppendBigEndian(std::string& out, uint64_t value, int bytes) {
  // Takes the low `bytes` bytes of value: 258 in 4 bytes comes out as 00 00 01 02.
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void TableWriter::PutBigEndian(uint64_t value, int bytes) { AppendBigEndian(m_rows, value, bytes); }

void TableWriter::CloseRow() {
  if (!m_rowOpen) return;
  // The row length is patched in once the row's columns are known; a longer row keeps its low 16 bits,
  // which the reader never looks at.
  const std::size_t length = m_rows.size() - m_rowStart - 2;
  m_rows[m_rowStart] = static_cast<char>((length >> 8) & 0xFF);
  m_rows[m_rowStart + 1] = static_cast<char>(length & 0xFF);
  m_rowOpen = false;
}

void TableWriter::BeginRow() {
  CloseRow();
  m_rowStart = m_rows.size();
  // Placeholder for the row length, which CloseRow overwrites at m_rowStart.
  m_rows.append(2, '\0');
  m_rowOpen = true;
  ++m_rowCount;
}

void TableWriter::WriteInt(int32_t value) { PutBigEndian(static_cast<uint32_t>(value), 4); }
// bit_cast keeps the exact bit pattern: 1.0f is written as 3F 80 00 00.
void TableWriter::WriteFloat(float value) { PutBigEndian(std::bit_cast<uint32_t>(value), 4); }
void TableWriter::WriteShort(int16_t value) { PutBigEndian(static_cast<uint16_t>(value), 2); }
void TableWriter::WriteBool(bool value) { WriteShort(value ? 1 : 0); }
void TableWriter::WriteLong(int64_t value) { PutBigEndian(static_cast<uint64_t>(value), 8); }
void TableWriter::WriteDouble(double value) { PutBigEndian(std::bit_cast<uint64_t>(value), 8); }
void TableWriter::WriteDate(int64_t millisecondsSince1970) { WriteLong(millisecondsSince1970); }

bool TableWriter::WriteString(std::string_view text) {
  if (text.size() > kMaxStringBytes) return false;
  // The length counts itself: "ab" is stored as 00 04 61 62, and the longest text reaches 32767,
  // the int16 maximum.
  PutBigEndian(static_cast<uint16_t>(text.size() + 2), 2);
  m_rows.append(text);
  return true;
}

std::string TableWriter::Finish() {
  // The last row has no following BeginRow to fill in its length.
  CloseRow();
  std::string out;
  out.reserve(4 + m_rows.size());
  AppendBigEndian(out, static_cast<uint32_t>(m_rowCount), 4);
  out += m_rows;
  return out;
}

}  // namespace data
