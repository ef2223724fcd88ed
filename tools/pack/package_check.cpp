// The kinds of file the game reads and the reader each is checked with:
//   Base/ExcelData/<table>      the table reader, by the table's column schema
//   Buckets/Level<n>, End<n>    deciphered (Level files) and read as the track reads them
//   *.json, *.asset             the JSON reader templates use; template documents as templates
//   *.shader                    the shader header reader
//   Localization.csv            the localisation table reader
//   Settings/cipher.json        the cipher settings reader
// Other files are copied data (sounds, pictures) that no reader here understands, and are left alone.

#include "package_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "app/core/debuger.h"
#include "data/local_bean.h"
#include "data/local_model.h"
#include "data/table_schemas.h"
#include "engine/log.h"
#include "engine/render/shader.h"
#include "engine/resources/asset.h"
#include "engine/templates/template.h"
#include "engine/ui/localization.h"
#include "save/cipher_settings.h"
#include "save/system_safety.h"
#include "track/grid_data.h"
#include "track/level_loader.h"
#include "track/segment_type.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// Every line the readers log while one file is read, with the game's debug switch on.
class Messages {
 public:
  Messages() : m_wasEnabled(Debuger::EnableLog) {
    Debuger::EnableLog = true;
    m_previous = engine::SetLogSink([this](engine::LogLevel, std::string_view text, const void*) {
      m_lines.emplace_back(text);
    });
  }
  ~Messages() {
    engine::SetLogSink(m_previous);
    Debuger::EnableLog = m_wasEnabled;
  }
  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  bool m_wasEnabled;
  engine::LogSink m_previous;
  std::vector<std::string> m_lines;
};

// A row of any table, read column by column from its schema with the game's column readers.
class SchemaRow : public LocalBean {
 public:
  explicit SchemaRow(std::span<const data::ColumnSpec> columns) : m_columns(columns) {}
  std::string GetFilename() const override { return {}; }
  std::unique_ptr<LocalBean> createBean() const override { return std::make_unique<SchemaRow>(m_columns); }

 protected:
  bool readImpl() override {
    for (const data::ColumnSpec& column : m_columns) {
      switch (column.coding) {
        case data::ColumnCoding::Int: readInt(); break;
        case data::ColumnCoding::Float: readFloat(); break;
        case data::ColumnCoding::String: readLocalString(); break;
        case data::ColumnCoding::Short: readShort(); break;
        case data::ColumnCoding::Bool: readBool(); break;
        case data::ColumnCoding::Long: readLong(); break;
        case data::ColumnCoding::Double: readDouble(); break;
        case data::ColumnCoding::Date: readDate(); break;
      }
    }
    return true;
  }

 private:
  std::span<const data::ColumnSpec> m_columns;
};

// The table loader's walk (data::ReadRows) over a schema instead of a row type.
std::string TableFault(const std::string& name, const std::string& bytes) {
  const data::TableSchema* schema = data::FindTableSchema(name);
  if (!schema) return "no table of the game has this name";
  if (bytes.size() < 4) return fmt::format("a table needs four bytes for its row count, the file has {0}", bytes.size());
  const auto shared = std::make_shared<const std::string>(bytes);
  const int32_t count = data::ReadRowCount(bytes);
  int32_t position = 4;
  try {
    for (int32_t i = 0; i < count; ++i) {
      SchemaRow row(schema->columns);
      position = row.readFromBytes(shared, position);
      if (position <= 0) return fmt::format("row {0} was refused by its reader", i);
    }
  } catch (const data::TableReadError& e) {
    return e.what();
  }
  return {};
}

std::string LevelFault(const std::string& relative, std::string text) {
  const bool isLevel = relative.find("/Level") != std::string::npos;
  if (isLevel) {
    std::optional<std::string> plain = SystemSafety::StringDecryptByDES(text);
    if (!plain) return "cannot be deciphered with the package's cipher settings";
    text = std::move(*plain);
  }
  {
    // Short lines are the checkpoint rewrite's own business; only a refused header matters here.
    Messages quiet;
    if (GridData(text).Refused()) return "its map header is out of bounds";
  }
  Messages messages;
  LevelLoader::BucketGroup group(isLevel ? SegmentType::Level : SegmentType::End, text);
  group.Load();
  if (!messages.Lines().empty()) return messages.Lines().front();
  if (group.BucketCount() == 0) return "holds no layer";
  return {};
}

std::string JsonFault(const std::string& relative, const std::string& text) {
  std::string fault;
  const std::optional<nlohmann::json> document = engine::Template::ReadJson(text, &fault);
  if (!document) return fault;
  if (relative.ends_with(".json") && engine::IsTemplateDocument(*document)) {
    fault = engine::Template::Validate(*document);
    if (!fault.empty()) return "not a valid template: " + fault;
  }
  if (relative == kCipherSettingsPath) {
    Messages quiet;
    const CipherSettingsRead read = ParseCipherSettings(text, relative);
    if (!read.problems.empty()) return read.problems.front();
  }
  return {};
}

std::string ShaderFault(const std::string& relative, const std::string& text) {
  std::string error;
  const std::string name = relative.substr(0, relative.size() - std::string_view(".shader").size());
  if (!engine::Shader::Parse(text, name, &error)) return error.empty() ? "the shader header is bad" : error;
  return {};
}

std::string LocalizationFault(const std::string& text) {
  Messages quiet;
  if (!engine::Localization::Load(text)) return "the localisation table has no header row";
  engine::Localization::Clear();
  return {};
}

// The fault of one file, or nothing when no reader here reads its kind or the reader accepts it.
std::string FileFault(const std::string& relative, const std::string& text) {
  if (relative.starts_with(data::kTableFolder)) return TableFault(relative.substr(data::kTableFolder.size()), text);
  if (relative.starts_with("Buckets/Level") || relative.starts_with("Buckets/End")) return LevelFault(relative, text);
  if (relative.ends_with(".json") || relative.ends_with(".asset")) return JsonFault(relative, text);
  if (relative.ends_with(".shader")) return ShaderFault(relative, text);
  if (relative == "Localization.csv") return LocalizationFault(text);
  return {};
}

}  // namespace

bool CheckPackage(const fs::path& packageDir, std::vector<std::string>& errors) {
  // The level files are deciphered with the settings the game would read from this package.
  {
    Messages quiet;
    InstallCipherSettingsFromPackage(packageDir);
  }
  bool ok = true;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(packageDir)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string relative = fs::relative(file, packageDir).generic_string();
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string fault = !in.good() && !in.eof() ? std::string("cannot be read") : FileFault(relative, text);
    if (fault.empty()) continue;
    errors.push_back(fmt::format("package check: {0}: {1}", relative, fault));
    ok = false;
  }
  return ok;
}

}  // namespace pack
