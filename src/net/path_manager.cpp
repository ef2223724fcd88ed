/*
 * Joins base folders, the repository name and the platform name into full paths, computing each on
 * request. The bases must already end in "/", because nothing here adds one after them.
 */
#include "net/path_manager.h"

#include "engine/device/device.h"

std::string PathManager::m_streamAssetsBasePath() { return engine::Device::PackageFolder() + "/"; }

std::string PathManager::m_localBaseMZpath() { return m_localBasePath() + m_repositorysName + ".mz"; }

std::string PathManager::m_streamAssetsMZpath() { return m_streamAssetsBasePath() + m_repositorysName + ".mz"; }

std::string PathManager::m_localRepositorysDataPath() {
  return m_localBasePath() + m_repositorysName + "/" + m_platformName + "/" + m_repositorysDataName;
}

std::string PathManager::m_httpRepositorysDataPath() {
  // Asked at every call, so a change of the switch shows in the next address. The local data path
  // keeps its one file name either way.
  const bool useNewURI = NewAddressSwitch::Current().UseNewURI();
  return m_httpBasePath + m_repositorysName + "/" + m_platformName + "/" + (useNewURI ? m_repositorysDataNameNew : m_repositorysDataName);
}

std::string PathManager::m_httpAssetBundlePath() { return m_httpBasePath + m_repositorysName + "/" + m_platformName + "/Resources/"; }

std::string PathManager::StreamingURL() { return "jar:file://" + engine::Device::PackageFolder() + "!/assets/"; }
