#pragma once
// Declares a table's row type, its ModelImpl and its Model from one column list, so the fields, the reading
// order and the column schema the content tool writes by can never drift apart.
//
// A column list is a macro taking one argument C and expanding to C(Coding, name) per column, in file
// order; Coding is a data::ColumnCoding enumerator (Int, Float or String in the game's tables).

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/local_bean.h"
#include "data/local_model.h"
#include "data/table_format.h"

namespace data {

template <ColumnCoding C>
struct ColumnValue;
template <>
struct ColumnValue<ColumnCoding::Int> {
  using type = int32_t;
};
template <>
struct ColumnValue<ColumnCoding::Float> {
  using type = float;
};
template <>
struct ColumnValue<ColumnCoding::String> {
  using type = std::string;
};

// A cell's text form: decimal for numbers (the shortest text that reads back the same float), the text itself.
std::string CellText(int32_t value);
std::string CellText(float value);
inline std::string CellText(const std::string& value) { return value; }

}  // namespace data

#define TR_COLUMN_FIELD(coding, name) typename ::data::ColumnValue<::data::ColumnCoding::coding>::type name{};
#define TR_COLUMN_SPEC(coding, name) ::data::ColumnSpec{#name, ::data::ColumnCoding::coding},
#define TR_COLUMN_TEXT(coding, name) cells.push_back(::data::CellText(name));
#define TR_COLUMN_READ_Int(name) name = readInt();
#define TR_COLUMN_READ_Float(name) name = readFloat();
#define TR_COLUMN_READ_String(name) name = readLocalString();
#define TR_COLUMN_READ(coding, name) TR_COLUMN_READ_##coding(name)

// The row type `Row`, whose data file is `File`.
#define TR_TABLE_ROW(Row, File, COLUMNS)                                                          \
  class Row : public LocalBean {                                                                  \
   public:                                                                                        \
    static inline const std::string data_file = File;                                            \
    COLUMNS(TR_COLUMN_FIELD)                                                                      \
    std::string GetFilename() const override { return data_file; }                               \
    std::unique_ptr<LocalBean> createBean() const override { return std::make_unique<Row>(); }   \
    static std::span<const ::data::ColumnSpec> Columns() {                                        \
      static constexpr ::data::ColumnSpec kColumns[] = {COLUMNS(TR_COLUMN_SPEC)};                 \
      return kColumns;                                                                            \
    }                                                                                             \
    /* Every cell as text, in column order. */                                                    \
    std::vector<std::string> CellTexts() const {                                                  \
      std::vector<std::string> cells;                                                             \
      COLUMNS(TR_COLUMN_TEXT)                                                                     \
      return cells;                                                                               \
    }                                                                                             \
                                                                                                  \
   protected:                                                                                     \
    bool readImpl() override {                                                                    \
      COLUMNS(TR_COLUMN_READ)                                                                     \
      return true;                                                                                \
    }                                                                                             \
  };

// `Row`ModelImpl and the facade `Row`Model.
#define TR_TABLE_MODEL(Row)                                                  \
  class Row##ModelImpl : public ::data::TableModelImpl<Row> {};              \
  class Row##Model : public ::data::TableModel<Row, Row##ModelImpl> {};

#define TR_TABLE(Row, File, COLUMNS) \
  TR_TABLE_ROW(Row, File, COLUMNS)   \
  TR_TABLE_MODEL(Row)
