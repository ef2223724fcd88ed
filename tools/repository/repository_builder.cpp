/*
 * Turns a source folder into a content repository on disk, and a finished repository into an
 * archive. ReadSource gathers files, levels and bundles into a RepositorySource; Build writes them
 * under a base folder, measures what it wrote and puts the manifest beside it. Pack reads that
 * tree back from disk, so it has to follow Build, while WriteVersionList stands apart from both.
 * Directory listings are sorted before use, so an unchanged source keeps its numbering and order
 * from run to run.
 */
#include "repository_builder.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "engine/archive/zip_archive.h"
#include "engine/resources/resources.h"
#include "net/theme_json.h"
#include "net/version_data.h"
#include "save/system_safety.h"

namespace fs = std::filesystem;

namespace {

// Answers false so that a bool function can report and return in one expression; a null `error`
// drops the text.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// The folder error is dropped on purpose: if the folder is missing, the open fails, the write does
// nothing and the stream's state answers false.
bool WriteBytes(const fs::path& file, std::string_view bytes) {
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A file that cannot be opened reads as an empty string, which is what makes levels.txt optional
// in ReadSource.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Hashes the file on disk, so it must already be written when this is called; an empty string is
// recorded when no digest comes back.
std::string Digest(const fs::path& file) { return SystemSafety::PathEncryptToStringByMD5(file, 16384).value_or(std::string()); }

// Parts that don't start with a number are skipped, not reported: "12,,x,7" gives 12 and 7, and
// empty text gives no levels.
std::vector<int> Levels(std::string_view text) {
  std::vector<int> out;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    int level = 0;
    if (std::from_chars(part.data(), part.data() + part.size(), level).ec == std::errc()) out.push_back(level);
    // Drops the part with its comma ("3,4" becomes "4"); the last part takes all the remaining
    // text with it, which ends the loop.
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
  }
  return out;
}

// The level's entry is made on first use. A key is stored once per level, so a list such as "5,5"
// doesn't repeat the file.
void AddLevel(LevelMap& levels, int level, const std::string& key) {
  ThemeData::ThemeLevelData& data = levels[std::to_string(level)];
  data.m_level = level;
  if (std::find(data.m_keys.begin(), data.m_keys.end(), key) == data.m_keys.end()) data.m_keys.push_back(key);
}

}  // namespace

std::optional<RepositorysData> RepositoryBuilder::Build(const RepositorySource& source, const fs::path& base, std::string* error) {
  RepositorysData data;
  data.m_version = source.version;
  int index = 1;
  for (const auto& theme : source.themes) {
    // Checked before the join, because joining an absolute path with `/` would discard `base`.
    if (!engine::Resources::IsSafeRelativePath(theme.path)) {
      Fail(error, fmt::format("the theme path \"{0}\" is not a plain relative path", theme.path));
      return std::nullopt;
    }
    const fs::path file = base / theme.path;
    if (!WriteBytes(file, theme.bytes)) {
      Fail(error, fmt::format("cannot write {0}", file.string()));
      return std::nullopt;
    }
    // The same number names the file in the file table and in both level tables, so the three must
    // be filled from one index.
    const std::string key = std::to_string(index);
    data.m_themeData.m_themeFiles.Set(key, {index, theme.path, Digest(file), static_cast<int>(theme.bytes.size())});
    for (int level : theme.levels) AddLevel(data.m_themeData.m_themeLevelDatas, level, key);
    for (int level : theme.thumbnailLevels) AddLevel(data.m_themeData.m_thumbnailLevelDatas, level, key);
    ++index;
  }
  const fs::path bundleFolder = base / "Repositorys/ANDROID/Resources";
  // Bundles have their own table, so their numbering starts again at 1. Their recorded path is
  // relative to the bundle folder, unlike a theme file's, which is relative to `base`.
  index = 1;
  for (const auto& bundle : source.bundles) {
    const std::string relative = bundle.path + ".ab";
    if (!engine::Resources::IsSafeRelativePath(relative)) {
      Fail(error, fmt::format("the bundle path \"{0}\" is not a plain relative path", bundle.path));
      return std::nullopt;
    }
    const fs::path file = bundleFolder / relative;
    std::string why;
    if (!engine::AssetBundleWriter::Write(file, bundle.mainName, bundle.entries, &why)) {
      Fail(error, fmt::format("the bundle {0}: {1}", bundle.path, why));
      return std::nullopt;
    }
    std::error_code ec;
    const auto size = static_cast<int>(fs::file_size(file, ec));
    data.m_assetBundleData.m_asseteBundleFiles.Set(std::to_string(index), {index, relative, Digest(file), size});
    ++index;
  }
  // Comes last because it needs the digests and sizes of everything written above. An earlier
  // failure leaves the files written so far in place and the manifest unwritten.
  const std::string manifest = ThemeJson::GetJsonByRepositorysData(data, true);
  if (!WriteBytes(base / "Repositorys/ANDROID/Repository.maggic", manifest)) {
    Fail(error, "cannot write the manifest");
    return std::nullopt;
  }
  return data;
}

bool RepositoryBuilder::WriteVersionList(const fs::path& file, const std::vector<std::string>& androidVersions) {
  VersionBase list;
  for (const std::string& v : androidVersions) list.m_androidVersionDatas.emplace_back(v);
  return WriteBytes(file, "\xEF\xBB\xBF" + VersionBase::GetJsonByVersionBase(list));
}

bool RepositoryBuilder::Pack(const fs::path& base, const fs::path& archive, std::string* error) {
  std::error_code ec;
  const fs::path root = base / "Repositorys";
  if (!fs::is_directory(root, ec)) return Fail(error, fmt::format("no folder {0}", root.string()));
  fs::create_directories(archive.parent_path(), ec);
  engine::ZipWriter writer(archive);
  if (!writer.IsOpen()) return Fail(error, writer.Error());
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory iteration has no defined order; sorting fixes the order of the archive's entries.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    // Names are taken relative to `base`, not `root`, so they keep the leading "Repositorys/".
    if (!writer.AddFile(fs::relative(file, base).generic_string(), file, {})) return Fail(error, writer.Error());
  }
  return writer.Close() || Fail(error, writer.Error());
}

std::optional<RepositorySource> RepositoryBuilder::ReadSource(const fs::path& folder, const std::string& version, std::string* error) {
  RepositorySource source;
  source.version = version;
  std::error_code ec;
  // Path below files/ to its play levels (first) and thumbnail levels (second).
  std::map<std::string, std::pair<std::vector<int>, std::vector<int>>> levels;
  std::istringstream lines(ReadBytes(folder / "levels.txt"));
  for (std::string line; std::getline(lines, line);) {
    // getline splits at the line feed, so a file with Windows line ends leaves a carriage return
    // that would also keep blank lines from looking empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const size_t a = line.find('|');
    const size_t b = a == std::string::npos ? std::string::npos : line.find('|', a + 1);
    if (b == std::string::npos) {
      Fail(error, fmt::format("levels.txt: the line \"{0}\" is not path|levels|thumbnail levels", line));
      return std::nullopt;
    }
    // "Theme/Level5.png|5,6|5" has its bars at 16 and 20: play levels 5 and 6, thumbnail level 5.
    // A later line for the same path replaces the earlier one.
    levels[line.substr(0, a)] = {Levels(std::string_view(line).substr(a + 1, b - a - 1)), Levels(std::string_view(line).substr(b + 1))};
  }
  const fs::path files = folder / "files";
  if (fs::is_directory(files, ec)) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(files)) {
      if (entry.is_regular_file()) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    for (const fs::path& file : found) {
      const std::string path = fs::relative(file, files).generic_string();
      // A file without a line in levels.txt gets two empty lists here; a line whose file doesn't
      // exist is never looked up and has no effect.
      const auto& [play, thumbnails] = levels[path];
      source.themes.push_back({path, ReadBytes(file), play, thumbnails});
    }
  }
  const fs::path bundles = folder / "bundles";
  if (fs::is_directory(bundles, ec)) {
    std::vector<fs::path> mains;
    for (const auto& entry : fs::recursive_directory_iterator(bundles)) {
      // A file called "main" marks its folder as a bundle, and the folder's path below bundles/
      // becomes the bundle path.
      if (entry.is_regular_file() && entry.path().filename() == "main") mains.push_back(entry.path());
    }
    std::sort(mains.begin(), mains.end());
    for (const fs::path& main : mains) {
      RepositorySource::BundleFile bundle;
      bundle.path = fs::relative(main.parent_path(), bundles).generic_string();
      std::istringstream mainName(ReadBytes(main));
      // Extraction stops at whitespace, so a line end after the name doesn't become part of it.
      mainName >> bundle.mainName;
      for (const auto& entry : fs::recursive_directory_iterator(main.parent_path())) {
        // Compares whole paths, so just this bundle's own marker is left out of its entries.
        if (!entry.is_regular_file() || entry.path() == main) continue;
        bundle.entries.push_back({fs::relative(entry.path(), main.parent_path()).generic_string(), ReadBytes(entry.path())});
      }
      std::sort(bundle.entries.begin(), bundle.entries.end(), [](const auto& x, const auto& y) { return x.name < y.name; });
      source.bundles.push_back(std::move(bundle));
    }
  }
  return source;
}
