#pragma once
// Serves table bytes to the table models from memory or from the built package, and gives every test a
// fresh registry, so each test reads exactly the bytes it names.

#include <map>
#include <string>

#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "data/table_source.h"
#include "engine/prefs/pref_store.h"
#include "support/process_reset_door.h"

namespace data_testing {

// Installs a loader that answers the bytes put into `files` (by resource path) and counts the requests;
// restores the previous loader and forgets the loaded models on destruction.
class ServedTables {
 public:
  ServedTables() {
    ProcessReset::Forget<LocalModelManager>();
    m_previous = data::SetTableBytesLoader([this](const std::string& path) -> data::TableBytes {
      ++requests[path];
      const auto it = files.find(path);
      return it == files.end() ? nullptr : std::make_shared<const std::string>(it->second);
    });
  }
  ~ServedTables() {
    data::SetTableBytesLoader(m_previous);
    ProcessReset::Forget<LocalModelManager>();
  }
  ServedTables(const ServedTables&) = delete;
  ServedTables& operator=(const ServedTables&) = delete;

  // Serves a table file under its data file name.
  void Serve(const std::string& fileName, std::string bytes) { files["Base/ExcelData/" + fileName] = std::move(bytes); }

  std::map<std::string, std::string> files;
  std::map<std::string, int> requests;

 private:
  data::TableBytesLoader m_previous;
};

// Serves the package the build made from content/.
class PackageTables {
 public:
  PackageTables() {
    ProcessReset::Forget<LocalModelManager>();
    m_previous = data::SetTableBytesLoader(
        [](const std::string& path) { return data::ReadWholeFile(std::string(TR_PACKAGE_DIR) + "/" + path); });
  }
  ~PackageTables() {
    data::SetTableBytesLoader(m_previous);
    ProcessReset::Forget<LocalModelManager>();
  }
  PackageTables(const PackageTables&) = delete;
  PackageTables& operator=(const PackageTables&) = delete;

 private:
  data::TableBytesLoader m_previous;
};

// A fresh in-memory preference store for the life of the object.
class FreshPrefs {
 public:
  FreshPrefs() { m_previous = engine::SetPrefs(engine::MakeMemoryPrefStore()); }
  ~FreshPrefs() { engine::SetPrefs(std::move(m_previous)); }

 private:
  std::unique_ptr<engine::PrefStore> m_previous;
};

// Hex text to bytes ("00 00 00 01" -> four bytes); spaces are ignored.
inline std::string Hex(std::string_view hex) {
  std::string out;
  int high = -1;
  for (const char c : hex) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  return out;
}

}  // namespace data_testing
