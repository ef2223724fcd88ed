// Compiles the design tables: content/Base/ExcelData/<name>.tsv becomes the binary table file
// "Base/ExcelData/<name>" (no extension) of the package. Once every table is compiled, the content check
// runs over the compiled bytes and any broken reference between tables fails the build.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <fmt/format.h>

#include "data/content_check.h"
#include "data/table_compiler.h"
#include "data/table_schemas.h"
#include "pack_step.h"

namespace {

// Build compiles one table at a time, writes its bytes to the package and keeps them in memory.
// Finish then compares the kept tables with the full schema list and lets the content check read
// those same bytes, so it needs Build to have run for every table first.
constexpr std::string_view kSourceFolder = "Base/ExcelData/";
constexpr std::string_view kSourceExtension = ".tsv";

class TablesStep : public pack::PackStep {
 public:
  const char* Name() const override { return "tables"; }

  // Only files directly in the folder match; "Base/ExcelData/Sub/x.tsv" is left alone because of
  // its further slash.
  bool Claims(const std::string& relative) const override {
    return relative.starts_with(kSourceFolder) && relative.ends_with(kSourceExtension) &&
           relative.find('/', kSourceFolder.size()) == std::string::npos;
  }

  bool Build(const pack::StepContext& context, const std::string& relative) override {
    // "Base/ExcelData/Levels_levelTable.tsv" becomes "Levels_levelTable". The lengths cannot
    // underflow, since Claims has matched both ends.
    const std::string name =
        relative.substr(kSourceFolder.size(), relative.size() - kSourceFolder.size() - kSourceExtension.size());
    const data::TableSchema* schema = data::FindTableSchema(name);
    if (!schema) {
      context.errors->push_back(fmt::format("tables: {0} names no table the game reads", relative));
      return false;
    }
    std::ifstream in(context.contentDir / relative, std::ios::binary);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string bytes;
    // The compiler adds to the shared error list itself, using the path passed here, so a failure
    // needs no further message.
    if (!data::CompileTableSource(source, schema->columns, "content/" + relative, bytes, *context.errors)) return false;

    const std::filesystem::path out = context.packageDir / kSourceFolder / name;
    std::filesystem::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
      context.errors->push_back(fmt::format("tables: cannot write {0}", out.string()));
      return false;
    }
    // Comes last because the write above still needs the bytes, and so that only tables that
    // reached the package are kept.
    m_compiled[name] = std::make_shared<const std::string>(std::move(bytes));
    return true;
  }

  bool Finish(const pack::StepContext& context) override {
    bool ok = true;
    // Looks from the schemas' side, which catches a table that has no source file and so never
    // reached Build.
    for (const auto& schema : data::AllTableSchemas()) {
      if (!m_compiled.contains(schema.fileName)) {
        context.errors->push_back(fmt::format("tables: content/{0}{1}{2} is missing", kSourceFolder, schema.fileName, kSourceExtension));
        ok = false;
      }
    }
    // Runs even when tables are missing, so one build reports both kinds of fault. The lookup
    // answers null for an absent table.
    const auto faults = data::CheckContent([this](const std::string& fileName) -> data::TableBytes {
      const auto it = m_compiled.find(fileName);
      return it == m_compiled.end() ? nullptr : it->second;
    });
    for (const auto& fault : faults) context.errors->push_back(fmt::format("content check: {0}", fault));
    return ok && faults.empty();
  }

 private:
  // Keyed by bare table name, without folder or extension, to match the schemas' `fileName`.
  std::map<std::string, data::TableBytes> m_compiled;
};

const pack::RegisterStep<TablesStep> registered;

}  // namespace
