/*
 * Opens zip bundles of downloaded content, decodes their entries into shared assets and writes new
 * bundles. Open checks the entry names and the index before it gives the reader to the bundle and
 * enters the bundle by name in one table for the process. All decoding passes through Decode,
 * which keeps its results until Unload, whether the call came by entry name, by a request's Step
 * or by a template's nesting path. The table and the requests hold bundles weakly, so a bundle
 * lives only as long as its callers hold it.
 */
#include "engine/resources/asset_bundle.h"

#include <algorithm>
#include <span>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/archive/zip_archive.h"
#include "engine/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// The open bundles by name, for templates that nest their templates.
std::map<std::string, std::weak_ptr<AssetBundle>, std::less<>>& OpenBundles() {
  static std::map<std::string, std::weak_ptr<AssetBundle>, std::less<>> open;
  return open;
}

// The last dot counts only after the last slash: "a/b.png" gives "a/b", while "a.b/c" stays whole.
std::string_view WithoutExtension(std::string_view name) {
  const size_t slash = name.rfind('/');
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return name;
  return name.substr(0, dot);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::Open(const std::filesystem::path& file, std::string name) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    LogWarning(fmt::format("ABDL: no bundle file {0}", file.string()));
    return nullptr;
  }
  auto reader = std::make_unique<ZipReader>(file);
  if (!reader->IsOpen()) {
    LogError(fmt::format("ABDL: ERROR: the bundle {0} is no archive: {1}", file.string(), reader->Error()));
    return nullptr;
  }
  // The constructor is private, so make_shared cannot reach it. Until m_reader is set at the end,
  // an early return destroys a bundle whose Unload does nothing.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle());
  std::optional<size_t> indexEntry;
  for (size_t i = 0; i < reader->EntryCount(); ++i) {
    const auto entry = reader->EntryName(i);
    if (!entry || entry->ends_with('/')) continue;
    if (*entry == kIndexName) {
      indexEntry = i;
      continue;
    }
    if (!Resources::IsSafeRelativePath(*entry)) {
      LogError(fmt::format("ABDL: ERROR: the bundle {0} holds the unsafe entry \"{1}\"; it is not opened", file.string(), *entry));
      return nullptr;
    }
    bundle->m_names.push_back(*entry);
    bundle->m_entryIndexes.push_back(i);
  }
  std::string main;
  if (indexEntry) {
    if (auto bytes = reader->ReadEntry(*indexEntry)) {
      // With exceptions off, broken JSON gives a discarded value, which is no object, so main
      // stays empty and the check below refuses the bundle.
      const auto index = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
      if (index.is_object() && index.contains("main") && index["main"].is_string()) main = index["main"].get<std::string>();
    }
  }
  if (main.empty() || std::find(bundle->m_names.begin(), bundle->m_names.end(), main) == bundle->m_names.end()) {
    LogError(fmt::format("ABDL: ERROR: the bundle {0} has no index naming one of its assets; it is not opened", file.string()));
    return nullptr;
  }
  bundle->m_main = std::move(main);
  bundle->m_name = std::move(name);
  bundle->m_file = file;
  bundle->m_reader = std::move(reader);
  // A second bundle under the same name takes over the slot; the first still serves its holders
  // but is no longer found by nesting path.
  OpenBundles()[bundle->m_name] = bundle;
  return bundle;
}

AssetBundle::~AssetBundle() { Unload(); }

// Full names win over names without extension, so an entry "Main" is found before "Main.json".
// Between "Main.json" and "Main.png", "Main" gives the one earlier in the archive.
std::optional<size_t> AssetBundle::Find(std::string_view entry) const {
  for (size_t i = 0; i < m_names.size(); ++i) {
    if (m_names[i] == entry) return i;
  }
  for (size_t i = 0; i < m_names.size(); ++i) {
    if (WithoutExtension(m_names[i]) == entry) return i;
  }
  return std::nullopt;
}

// Takes a position in m_names, which m_entryIndexes turns into the archive's own index, since
// m_names leaves out folders and the index entry. A failure is not kept, so the next call tries
// again.
std::shared_ptr<Asset> AssetBundle::Decode(size_t index) {
  if (auto it = m_decoded.find(index); it != m_decoded.end()) return it->second;
  if (!m_reader) return nullptr;
  auto bytes = m_reader->ReadEntry(m_entryIndexes[index]);
  if (!bytes) {
    LogError(fmt::format("ABDL: ERROR: the entry {0} of the bundle {1} does not read: {2}", m_names[index], m_file.string(),
                         m_reader->Error()));
    return nullptr;
  }
  // The asset's path is its nesting path, so templates that name it find it while the bundle is open.
  const std::string path = fmt::format("{0}/{1}", m_name, WithoutExtension(m_names[index]));
  auto asset = Resources::DecodeBytes(path, ResourceRoot::PersistentData, m_file.parent_path() / m_names[index],
                                      std::string(bytes->begin(), bytes->end()));
  if (asset) m_decoded[index] = asset;
  return asset;
}

std::shared_ptr<Asset> AssetBundle::MainAsset() { return LoadAsset(m_main); }

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view entry) {
  const auto index = Find(entry);
  return index ? Decode(*index) : nullptr;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync(AssetKind kind) {
  auto request = std::make_shared<AssetBundleRequest>();
  request->m_bundle = weak_from_this();
  for (size_t i = 0; i < m_names.size(); ++i) {
    // Goes by extension alone: a .json entry counts as Template even if it then decodes to a data
    // asset, and a request for Data passes it over.
    if (Resources::KindOfFile(m_names[i]) == kind) request->m_indexes.push_back(i);
  }
  return request;
}

void AssetBundle::Unload() {
  if (!m_reader) return;
  m_reader.reset();
  m_decoded.clear();
  auto& open = OpenBundles();
  if (auto it = open.find(m_name); it != open.end()) {
    auto held = it->second.lock();
    // In the destructor the weak pointer has already expired, hence the test for null; another
    // live bundle that took the name keeps its slot.
    if (!held || held.get() == this) open.erase(it);
  }
}

// Tries the longest bundle name first: "units/u1/Main" looks for bundle "units/u1" with entry
// "Main", then "units" with "u1/Main". The first open bundle decides, even when it lacks the
// entry.
std::shared_ptr<TemplateAsset> AssetBundle::FindOpenTemplate(std::string_view path) {
  auto& open = OpenBundles();
  for (size_t slash = path.rfind('/'); slash != std::string_view::npos && slash > 0; slash = path.rfind('/', slash - 1)) {
    auto it = open.find(path.substr(0, slash));
    if (it == open.end()) continue;
    auto bundle = it->second.lock();
    if (!bundle) continue;
    auto asset = bundle->LoadAsset(path.substr(slash + 1));
    if (asset && asset->Kind() == AssetKind::Template) return std::static_pointer_cast<TemplateAsset>(asset);
    return nullptr;
  }
  return nullptr;
}

int AssetBundle::OpenCount() {
  int count = 0;
  for (const auto& [name, bundle] : OpenBundles()) count += bundle.expired() ? 0 : 1;
  return count;
}

void AssetBundleRequest::Step() {
  if (IsDone()) return;
  auto bundle = m_bundle.lock();
  // The position is used up before the bundle is checked, so a request whose bundle is gone still
  // reaches its end, with fewer assets.
  const size_t index = m_indexes[m_next++];
  if (!bundle) return;
  if (auto asset = bundle->Decode(index)) m_assets.push_back(std::move(asset));
}

float AssetBundleRequest::Progress() const {
  return m_indexes.empty() ? 1.0f : static_cast<float>(m_next) / static_cast<float>(m_indexes.size());
}

bool AssetBundleWriter::Write(const std::filesystem::path& file, std::string_view mainName, const std::vector<Entry>& entries,
                              std::string* error) {
  const auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  bool hasMain = false;
  for (const Entry& entry : entries) {
    // All names are checked before the file is opened, so a refused list leaves an existing bundle
    // untouched. The index name is reserved for the entry written below.
    if (!Resources::IsSafeRelativePath(entry.name) || entry.name == AssetBundle::kIndexName) {
      return fail(fmt::format("the entry name \"{0}\" is not a plain relative path", entry.name));
    }
    hasMain = hasMain || entry.name == mainName;
  }
  if (!hasMain) return fail(fmt::format("the main asset \"{0}\" is not among the entries", mainName));
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  ZipWriter writer(file);
  if (!writer.IsOpen()) return fail(writer.Error());
  const std::string index = nlohmann::json{{"main", std::string(mainName)}}.dump();
  const auto bytes = [](std::string_view text) {
    return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  if (!writer.AddBytes(AssetBundle::kIndexName, bytes(index), {})) return fail(writer.Error());
  for (const Entry& entry : entries) {
    if (!writer.AddBytes(entry.name, bytes(entry.bytes), {})) return fail(writer.Error());
  }
  if (!writer.Close()) return fail(writer.Error());
  return true;
}

}  // namespace engine
