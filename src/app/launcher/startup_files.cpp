/*
 * Reads the widget shader and five data tables once at start-up to learn whether each is present
 * and parses. Each check returns an empty string when its file reads whole, otherwise the message
 * to show; Check hands the first such message to FailStart and answers false.
 */
#include "app/launcher/startup_files.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "data/table_format.h"
#include "data/table_source.h"
#include "data/tables/language_tables.h"
#include "data/tables/level_tables.h"
#include "data/tables/prop_tables.h"
#include "engine/app/application.h"
#include "engine/render/shader.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"

namespace {

constexpr const char* kWidgetShader = "UI/Widget";

// Empty when the table at `path` reads whole, else why not.
template <class Row>
std::string TableFault() {
  const std::string path = std::string(data::kTableFolder) + Row::data_file;
  const data::TableBytes bytes = data::LoadTableBytes(path);
  if (!bytes) return fmt::format("the table {0} is missing", path);
  std::vector<std::unique_ptr<Row>> rows;
  // The rows are dropped on return; the table is read here only for the verdict.
  if (!data::ReadRows<Row>(bytes, path, rows)) return fmt::format("the table {0} is damaged", path);
  return {};
}

std::string ShaderFault() {
  auto text = engine::Resources::Instance().Load<engine::TextAsset>(kWidgetShader);
  if (!text) return fmt::format("the widget shader {0} is missing", kWidgetShader);
  std::string error;
  if (!engine::Shader::Parse(text->Text(), kWidgetShader, &error)) {
    return fmt::format("the widget shader {0} is damaged: {1}", kWidgetShader, error);
  }
  return {};
}

}  // namespace

bool StartupFiles::Check() {
  // The braced list is built in full before the loop runs, so all six files are read even when the
  // shader has already failed; the order of the list decides which fault is reported.
  for (std::string fault : {ShaderFault(), TableFault<Language_languagetable>(), TableFault<Language_logogramtable>(),
                            TableFault<Levels_LevelAttribute>(), TableFault<Levels_LevelUnlimited>(),
                            TableFault<Prop_tokensproduct>()}) {
    if (!fault.empty()) {
      engine::Application::FailStart(fault);
      return false;
    }
  }
  return true;
}
