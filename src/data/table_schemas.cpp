/*
 * Collects the file name and columns of the table row types into one list, built on the first call
 * and kept until the program ends, and looks entries up by exact file name.
 */
#include "data/table_schemas.h"

#include "data/local_model_manager.h"

namespace data {

const std::vector<TableSchema>& AllTableSchemas() {
  static const std::vector<TableSchema> schemas = [] {
    std::vector<TableSchema> all;
    // type_identity passes the row type without constructing a row; the stored span stays valid
    // because Columns() points at a static array.
    const auto add = [&all]<class Row>(std::type_identity<Row>) { all.push_back({Row::data_file, Row::Columns()}); };
    add(std::type_identity<Levels_LevelAttribute>{});
    add(std::type_identity<Levels_levelTable>{});
    add(std::type_identity<Levels_LevelExperience>{});
    add(std::type_identity<Levels_LevelList>{});
    add(std::type_identity<Levels_LevelUnlimited>{});
    add(std::type_identity<Prop_prop>{});
    add(std::type_identity<Prop_unlock>{});
    add(std::type_identity<Prop_tokensproduct>{});
    add(std::type_identity<Prop_product>{});
    add(std::type_identity<Prop_gift>{});
    add(std::type_identity<Prop_cnproduct>{});
    add(std::type_identity<Balls_ballsTable>{});
    add(std::type_identity<Balls_ballMessage>{});
    add(std::type_identity<Activity_reward>{});
    add(std::type_identity<CountryList_country>{});
    add(std::type_identity<Error_errorTable>{});
    add(std::type_identity<Language_languagetable>{});
    add(std::type_identity<LanguageCn_languagetable>{});
    add(std::type_identity<Language_logogramtable>{});
    return all;
  }();
  return schemas;
}

const TableSchema* FindTableSchema(std::string_view fileName) {
  for (const auto& schema : AllTableSchemas()) {
    // The pointer stays valid after the return, as the list is static and does not change once
    // built.
    if (schema.fileName == fileName) return &schema;
  }
  return nullptr;
}

}  // namespace data
