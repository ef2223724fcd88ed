#pragma once
// The local and remote folders and file names that the hot-update road, the bundle loader and the downloaded
// textures build their paths from. The local ones follow the device's folders at every read.

#include <string>

#include "app/core/seam.h"
#include "engine/device/device.h"

// The launcher's new-address switch ("UseNewURI" of the links), which the shell answers from the live
// launcher; off while nobody is installed.
class NewAddressSwitch : public Seam<NewAddressSwitch> {
 public:
  virtual ~NewAddressSwitch() = default;
  virtual bool UseNewURI() const { return false; }
};

class PathManager {
 public:
  static constexpr const char* m_platformName = "ANDROID";
  static constexpr const char* m_httpVersionBaseName = "versionBase.maggic";
  static constexpr const char* m_repositorysName = "Repositorys";
  static constexpr const char* m_copyRepositorysName = "CopyRepositorys";  // the staging folder
  static constexpr const char* m_repositorysDataName = "Repository.maggic";
  static constexpr const char* m_repositorysDataNameNew = "Repository.txt";

  // The remote base; the hot-update road sets it to the content base + the version ("." as "_") + "/".
  static inline std::string m_httpBasePath;

  // The local ones are inline: the bundle loader, which the geometry pools use, builds its paths from them.
  static std::string m_localBasePath() { return engine::Device::PersistentDataFolder() + "/"; }
  static std::string m_streamAssetsBasePath();  // the package folder + "/"
  static std::string m_localBaseMZpath();
  static std::string m_streamAssetsMZpath();
  static std::string m_localRepositorysDataPath();
  static std::string m_localAssetBundlePath() {
    return m_localBasePath() + m_repositorysName + "/" + m_platformName + "/Resources/";
  }
  // The manifest's address: "Repository.txt" while the launcher's new-address switch is on.
  static std::string m_httpRepositorysDataPath();
  static std::string m_httpAssetBundlePath();
  // Kept without a caller: one of the operations PathManager offers; nothing in the game uses it yet.
  static std::string StreamingURL();
};
