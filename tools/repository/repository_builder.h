#pragma once
// Builds content repositories: the tree of files and bundles that lies under the data folder (or under a
// content server's versioned folder), with the enciphered manifest that describes it, the server's version
// list, and the packaged archive ("Repositorys.mz") of a repository. The content tool (contentrepo) and the
// tests' fixture packages use it, so both write exactly what the game reads.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/asset_bundle.h"
#include "net/repository_data.h"

struct RepositorySource {
  // A file kept by its path below the data folder (for example "Repositorys/ANDROID/Theme/Level5.png"),
  // with the levels that need it for play and for their thumbnail.
  struct ThemeFile {
    std::string path;
    std::string bytes;
    std::vector<int> levels;
    std::vector<int> thumbnailLevels;
  };
  // A bundle by its bundle path ("Pack/Music/Music5"); its per-level lists come from the bundle tables.
  struct BundleFile {
    std::string path;
    std::string mainName;
    std::vector<engine::AssetBundleWriter::Entry> entries;
  };

  std::string version = "1.80.0";
  std::vector<ThemeFile> themes;
  std::vector<BundleFile> bundles;
};

class RepositoryBuilder {
 public:
  // Writes the source's files and bundles under `base` ("<base>/<path>", bundles under
  // "<base>/Repositorys/ANDROID/Resources/<path>.ab") and the enciphered manifest at
  // "<base>/Repositorys/ANDROID/Repository.maggic"; answers the manifest, or nothing (with `error`).
  static std::optional<RepositorysData> Build(const RepositorySource& source, const std::filesystem::path& base,
                                              std::string* error = nullptr);
  // The server's version list at `file`, behind a UTF-8 byte-order mark (as the server sends it).
  static bool WriteVersionList(const std::filesystem::path& file, const std::vector<std::string>& androidVersions);
  // Packs "<base>/Repositorys" into an archive that unpacks into a data folder.
  static bool Pack(const std::filesystem::path& base, const std::filesystem::path& archive, std::string* error = nullptr);
  // A source read from a folder: "<folder>/files/**" as theme files, "<folder>/bundles/<bundle path>/**"
  // as bundles (each with a "main" file naming its main entry), and "<folder>/levels.txt", lines of
  // "<path below files/>|<levels joined by ,>|<thumbnail levels joined by ,>".
  static std::optional<RepositorySource> ReadSource(const std::filesystem::path& folder, const std::string& version,
                                                    std::string* error = nullptr);
};
