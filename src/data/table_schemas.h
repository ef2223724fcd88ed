#pragma once
// The column schema of every table file the package ships, taken from the row types themselves.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/table_format.h"

namespace data {

struct TableSchema {
  std::string fileName;  // the data file name, e.g. "Levels_levelTable"
  std::span<const ColumnSpec> columns;
};

// One entry per table file (nineteen: Language_cntable reads the Chinese table's file).
const std::vector<TableSchema>& AllTableSchemas();
const TableSchema* FindTableSchema(std::string_view fileName);

}  // namespace data
