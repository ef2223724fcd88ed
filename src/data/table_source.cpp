/*
 * Fetches table bytes through one replaceable loader held by CurrentLoader: LoadTableBytes calls
 * whichever is installed, SetTableBytesLoader swaps it, and DefaultLoader asks the engine's
 * resources. ReadWholeFile bypasses the loader and reads a file directly.
 */
#include "data/table_source.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "engine/resources/resources.h"

namespace data {
namespace {

// The package through the engine's resources. A table the package lacks answers null without a log line.
TableBytes DefaultLoader(const std::string& resourcePath) {
  auto& resources = engine::Resources::Instance();
  if (!resources.Exists(resourcePath)) return nullptr;
  const auto asset = resources.Load<engine::TextAsset>(resourcePath);
  if (!asset) return nullptr;
  return std::make_shared<const std::string>(asset->Bytes());
}

TableBytesLoader& CurrentLoader() {
  // Created on first use, so a call during static initialisation already finds the default.
  static TableBytesLoader loader = DefaultLoader;
  return loader;
}

}  // namespace

TableBytesLoader SetTableBytesLoader(TableBytesLoader loader) {
  // A moved-from std::function is left in an unspecified state, so the next line must assign a
  // loader in every case.
  TableBytesLoader previous = std::move(CurrentLoader());
  CurrentLoader() = loader ? std::move(loader) : TableBytesLoader(DefaultLoader);
  return previous;
}

TableBytes LoadTableBytes(const std::string& resourcePath) { return CurrentLoader()(resourcePath); }

TableBytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace data
