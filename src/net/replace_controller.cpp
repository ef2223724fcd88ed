/*
 * Keeps a local content folder in step with a versioned remote one: it verifies files against a
 * manifest, unpacks the packaged archive again when that fails, and downloads level, thumbnail and
 * pre-update files. The three download roads share FetchRemote, which picks a version folder and
 * loads its manifest; each road then compares versions, lists the files it lacks and hands them to
 * DownLoadFile. The manifest on disk is held in m_localData and the fetched one in m_httpData. The
 * local one has to be read first, by StartCheck, because level and thumbnail downloads stop
 * without it. Repository files also get a staging path, whose contents StartCheck moves into the
 * live folder before verifying.
 */
#include "net/replace_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "app/core/singleton.h"
#include "app/framework/text_format.h"
#include "app/framework/view_tools.h"
#include "data/language_manager.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "net/config_manager.h"
#include "net/content_home.h"
#include "net/download.h"
#include "net/download_manager.h"
#include "net/extended_view_checks.h"
#include "net/path_manager.h"
#include "net/theme_json.h"
#include "net/www_manager.h"
#include "save/exception_manager.h"
#include "save/file_manager.h"
#include "save/system_safety.h"
#include "save/zip.h"

namespace fs = std::filesystem;

namespace {

// ReplyText strips exactly three bytes when a reply starts with this, so the two must stay the
// same length.
constexpr const char* kBom = "\xEF\xBB\xBF";

const ContentHome& Home() { return ContentHome::Current(); }

// Builds the result in a second string and never rescans inserted text, so a replacement that
// contains the search text cannot loop. An empty search text is returned early because find would
// match it without moving forward. Example: "1.4.2" with "." replaced by "_" gives "1_4_2".
std::string Replace(std::string text, std::string_view what, std::string_view with) {
  if (what.empty()) return text;
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
    out.append(text, from, at - from).append(with);
    from = at + what.size();
  }
  out.append(text, from);
  text = std::move(out);
  return text;
}

// substr cuts the length to what is there, so a text shorter than the prefix compares unequal
// instead of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string RemoteBundleFolder() { return PathManager::m_httpAssetBundlePath(); }
std::string LocalBundleFolder() { return PathManager::m_localAssetBundlePath(); }
std::string LocalBase() { return PathManager::m_localBasePath(); }
// The live and staging folders are siblings below the data folder. The closing slash matters,
// since callers append relative paths directly.
std::string LiveRepository() { return LocalBase() + PathManager::m_repositorysName + "/"; }
std::string StagingFolder() { return LocalBase() + PathManager::m_copyRepositorysName + "/"; }

// The Base64 MD5 of a file; empty when it is missing or unreadable.
std::string Digest(const std::string& path) {
  // A failed digest becomes an empty string, and callers must test for that before comparing;
  // otherwise an unreadable file would match a manifest entry that has no digest.
  return SystemSafety::PathEncryptToStringByMD5(path, ReplaceController::kDigestChunk).value_or(std::string());
}

// Keeps the order, with all of a before all of b. ThumbnailStep depends on this when it cuts its
// list to one batch.
std::vector<CheckFileData> Concat(std::vector<CheckFileData> a, const std::vector<CheckFileData>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs a file step of the road; a file error is logged and ends the step (false).
template <class F>
bool Guarded(std::string_view what, F&& step) {
  // An exception leaves the rest of the step undone, so steps that must run regardless of each
  // other need separate Guarded calls.
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Debuger::LogError(fmt::format("{0} -> {1}", what, error.what()));
    return false;
  }
}

}  // namespace

// The texts of one download road, which differ only in their log lines.
struct ReplaceController::Road {
  const char* tag;               // "DownLoad", "LoadThumbnails", "OnCheckHttpLoad": the raised texts' head
  const char* arrival;           // {0} address, {1} text
  // This one may be null as well, as on the pre-update road; LogFormatText then logs nothing.
  const char* unreadableList;    // logged when the version list is unreadable
  const char* folderLine;        // {0} the manifest's address
  const char* folderLine2;       // or null
  const char* requestFailed;     // logged when a request fails, or null
  const char* beforeDecode;      // or null
};

namespace {

const ReplaceController::Road& LevelRoad();
const ReplaceController::Road& ThumbnailRoad();
const ReplaceController::Road& PreUpdateRoad();

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Start-up and level checks

VersionUpdate ReplaceController::ComparisonVersion(std::string_view httpVersion, std::string_view localVersion) {
  // Comparison is called on the first version with the second as its argument, so the order
  // counts. The local checks pass the stored manifest's version first, the download roads the
  // fetched manifest's, and both pass the build's version second.
  const auto http = VersionData::TryParse(httpVersion);
  const auto local = VersionData::TryParse(localVersion);
  // A version that does not split into three parts is of no generation: nothing may be updated with it.
  if (!http || !local) {
    Debuger::LogError(fmt::format("ComparisonVersion -> the version \"{0}\" or \"{1}\" does not split into three parts",
                                  httpVersion, localVersion));
    return VersionUpdate::EVOLUTION;
  }
  return http->Comparison(&*local);
}

// Settles leftovers of the last run, then verifies the local manifest and the built-in levels. A
// missing or unreadable manifest, another version generation or a single failed file all lead to
// CopyRepositorys; an intact folder goes straight to CommonEnding.
void ReplaceController::StartCheck(OnFinishedEvent finishedEvent) {
  const bool cleaned = Guarded("StartCheck", [this] {
    // Partial downloads go first, or the copy that follows would carry them from staging into the
    // live folder. Both share one guard, so an error in the deletion also skips the copy, and the
    // staged files wait for the next start.
    DeleteNotDownloadFiles();
    CopyDownLoadRepositorys();
  });
  (void)cleaned;
  m_localJson = FileManager::ReadAllText(PathManager::m_localRepositorysDataPath());
  if (!m_localJson.empty()) {
    Debuger::Log(" Start verification -> local database table exists");
  } else {
    Debuger::Log("Start verification -> local database table does not exist ");
  }
  // The event is captured by value because CopyRepositorys may keep this callback in a dialog that
  // outlives the call. The bool is ignored: the ending is the same however the re-install went.
  const auto ending = [this, finishedEvent](bool) { CommonEnding(finishedEvent); };
  if (m_localJson.empty()) {
    CopyRepositorys(ending);
    return;
  }
  OnRefreshLocalData();
  if (!m_localData) {
    Debuger::Log("Start verification -> local data <Repository.maggic> file is modified");
    CopyRepositorys(ending);
    return;
  }
  const std::string localVersion = m_localData->m_version;
  const std::string buildVersion = ConfigManager::m_version;
  // After an app update the build's version can belong to another generation than the manifest on
  // disk, and the packaged content then replaces the local one.
  if (!IsSameGeneration(ComparisonVersion(localVersion, buildVersion))) {
    Debuger::Log(fmt::format("Start verification -> Local data version update! ! ! From{0}upgrade to -> {1}", localVersion,
                             buildVersion));
    CopyRepositorys(ending);
    return;
  }
  // The levels that came with the package are verified here, because the archive can restore them.
  // Other downloaded levels are left to OnCheckDownLoad, which deletes bad files instead of
  // re-installing.
  const std::vector<int> shipped = Home().BuiltInLevels();
  const auto themes = ExtendedRepository::GetFileDatasByLevels(&m_localData->m_themeData.m_themeLevelDatas,
                                                               &m_localData->m_themeData.m_themeFiles, shipped);
  const auto bundles = ExtendedRepository::GetFileDatasByLevels(&m_localData->m_assetBundleData.m_levelDatas,
                                                                &m_localData->m_assetBundleData.m_asseteBundleFiles, shipped);
  // Only the number of failures counts here, so the paths in the two lists are never used.
  const size_t failed = CheckMd5(themes, true).size() + CheckAssetBundleMd5(bundles, true).size();
  if (failed == 0) {
    Debuger::Log("Start verification -> Local data is intact ");
    CommonEnding(finishedEvent);
    return;
  }
  Debuger::Log(" Start verification-> Local data is modified");
  Debuger::Log(fmt::format("Start verification-> Local data version update! ! ! From{0}upgrade to -> {1}", localVersion,
                           buildVersion));
  CopyRepositorys(ending);
}

// Reads the manifest again first, since a re-install may have replaced it, and the two checks rely
// on the fresh m_localData. The event receives true whatever the checks found, so start-up goes
// on.
void ReplaceController::CommonEnding(const OnFinishedEvent& finishedEvent) {
  OnRefreshLocalData();
  OnCheckDownLoad();
  OnCheckLoadThumbnails();
  if (finishedEvent) finishedEvent(true);
}

// The text and the parsed manifest are replaced together. An empty text or one that does not parse
// leaves m_localData empty, which the other methods test before they use it.
void ReplaceController::OnRefreshLocalData() {
  m_localJson = FileManager::ReadAllText(PathManager::m_localRepositorysDataPath());
  m_localData = m_localJson.empty() ? std::nullopt : ThemeJson::GetRepositorysDataByJson(m_localJson, ThemeJson::m_isEncrypt);
}

// Compares digests for the levels in PerfectLevels(false) and deletes the files that fail. The
// deletion is what triggers a repair: CheckLevel and LevelStep look only at whether a file exists,
// so a damaged file left in place would pass there and not be fetched again.
void ReplaceController::OnCheckDownLoad() {
  Debuger::Log("Verify the data downloaded to the local -> Start verification");
  if (!m_localData) return;
  const VersionUpdate update = ComparisonVersion(m_localData->m_version, ConfigManager::m_version);
  Debuger::Log(fmt::format("Verify the data downloaded to the local -> version comparison : {0}", VersionUpdateName(update)));
  if (!IsSameGeneration(update)) {
    Debuger::Log("Verify the data downloaded to the local-> local version is too low (somthing wrong)!");
    return;
  }
  const std::vector<int> levels = Home().PerfectLevels(false);
  const auto& theme = m_localData->m_themeData;
  const auto& bundle = m_localData->m_assetBundleData;
  // False asks for local paths, which is essential here because the resulting list is handed to
  // DeleteFile.
  const auto failed =
      Concat(CheckMd5(ExtendedRepository::GetFileDatasByLevels(&theme.m_themeLevelDatas, &theme.m_themeFiles, levels), false),
             CheckAssetBundleMd5(
                 ExtendedRepository::GetFileDatasByLevels(&bundle.m_levelDatas, &bundle.m_asseteBundleFiles, levels), false));
  if (failed.empty()) return;
  for (const CheckFileData& file : failed) Debuger::Log(fmt::format("校验下载到本地的数据 ->{0},{1}", file.m_path, file.m_md5));
  Debuger::Log("Verify the data downloaded to the local -> the data is incorrect, delete the incorrect resources");
  Guarded("OnCheckDownLoad", [&failed] { FileManager::DeleteFile(ExtendedViewChecks::GetPaths(failed)); });
}

// Works like OnCheckDownLoad but goes through the thumbnail level tables, so it covers the files
// LoadThumbnails fetches. Deleted ones turn up as missing in the next ThumbnailStep.
void ReplaceController::OnCheckLoadThumbnails() {
  Debuger::Log("Verify the download to the local default file -> Start verification");
  if (!m_localData) return;
  const VersionUpdate update = ComparisonVersion(m_localData->m_version, ConfigManager::m_version);
  Debuger::Log(fmt::format("Verify the download to the local default file -> version comparison :{0}", VersionUpdateName(update)));
  if (!IsSameGeneration(update)) {
    Debuger::Log("Verify the download to the local default file -> the local version is too low (somthing wrong)! !");
    return;
  }
  const std::vector<int> levels = Home().PerfectLevels(false);
  const auto& theme = m_localData->m_themeData;
  const auto& bundle = m_localData->m_assetBundleData;
  const auto failed = Concat(
      CheckMd5(ExtendedRepository::GetFileDatasByLevels(&theme.m_thumbnailLevelDatas, &theme.m_themeFiles, levels), false),
      CheckAssetBundleMd5(
          ExtendedRepository::GetFileDatasByLevels(&bundle.m_thumbnailLevelDatas, &bundle.m_asseteBundleFiles, levels), false));
  if (failed.empty()) return;
  for (const CheckFileData& file : failed) {
    Debuger::Log(fmt::format("Verify the data downloaded to the local -> {0},{1}", file.m_path, file.m_md5));
  }
  Debuger::Log("Verify the data downloaded to the local -> the data is incorrect, delete the incorrect resources");
  Guarded("OnCheckLoadThumbnails", [&failed] { FileManager::DeleteFile(ExtendedViewChecks::GetPaths(failed)); });
}

// Tests for existence without computing digests, which keeps it cheap enough to call for a single
// level. Each path reports exactly once, before the method returns, and a missing manifest or
// another generation counts as a failure.
void ReplaceController::CheckLevel(int levelNumber, const OnFinishedEvent& onfinished) {
  // Capturing the event by reference works because report is used only within this call; storing
  // the lambda would need a copy.
  const auto report = [&onfinished](bool ok) {
    if (onfinished) onfinished(ok);
  };
  Debuger::Log("Check a level -> Start check");
  if (!m_localData) {
    report(false);
    return;
  }
  const VersionUpdate update = ComparisonVersion(m_localData->m_version, ConfigManager::m_version);
  Debuger::Log(fmt::format("Check a level -> version comparison : {0}", VersionUpdateName(update)));
  if (!IsSameGeneration(update)) {
    report(false);
    Debuger::Log("Check a level -> the local version is too low (somthing wrong)! !");
    return;
  }
  const auto missing = Concat(CheckPath(m_localData->m_themeData.GetFileDatasByLevel(levelNumber), false),
                              CheckAssetBundlePath(m_localData->m_assetBundleData.GetFileDatasByLevel(levelNumber), false));
  if (missing.empty()) {
    report(true);
    Debuger::Log("Check a level -> the data is correct");
    return;
  }
  for (const CheckFileData& file : missing) Debuger::Log(fmt::format("Check a level ->{0}, {1}", file.m_path, file.m_md5));
  report(false);
  Debuger::Log("Check a level -> Incorrect data, delete incorrect resources");
}

// ---------------------------------------------------------------------------------------------------------
// File checks

std::vector<CheckFileData> ReplaceController::Check(const std::vector<FileData>& data, bool isHttpPath, bool bundles,
                                                    bool digests) const {
  // Collects the files that fail, in input order, so an empty result means that all passed. The
  // two flags choose the folder pair and whether digests are compared; the four public checks
  // differ only in these.
  std::vector<CheckFileData> failed;
  const std::string localFolder = bundles ? LocalBundleFolder() : LocalBase();
  const std::string remoteFolder = bundles ? RemoteBundleFolder() : PathManager::m_httpBasePath;
  for (const FileData& file : data) {
    // Manifest paths are safe relative paths once read; one that is not (a record built in memory) fails.
    const auto local = engine::Resources::SafeJoin(localFolder, file.m_path);
    std::error_code ec;
    // The order of the test matters: local is dereferenced only once SafeJoin has given a path.
    // The error_code overload turns a file system error into false instead of an exception.
    bool ok = local && fs::is_regular_file(*local, ec);
    if (ok && digests) {
      const std::string digest = Digest(local->string());
      ok = !digest.empty() && digest == file.m_md5;
    }
    if (ok) continue;
    // The returned path is an address or a local path, depending on isHttpPath. Lists meant for
    // DownLoadFile must use addresses, because it removes the remote prefix to find where to save;
    // lists meant for deletion must use local paths.
    failed.emplace_back(isHttpPath ? remoteFolder + file.m_path : localFolder + file.m_path, file.m_scale, file.m_md5);
  }
  return failed;
}

std::vector<CheckFileData> ReplaceController::CheckMd5(const std::vector<FileData>& data, bool isHttpPath) const {
  return Check(data, isHttpPath, false, true);
}
std::vector<CheckFileData> ReplaceController::CheckAssetBundleMd5(const std::vector<FileData>& data, bool isHttpPath) const {
  return Check(data, isHttpPath, true, true);
}
std::vector<CheckFileData> ReplaceController::CheckPath(const std::vector<FileData>& data, bool isHttpPath) const {
  return Check(data, isHttpPath, false, false);
}
std::vector<CheckFileData> ReplaceController::CheckAssetBundlePath(const std::vector<FileData>& data, bool isHttpPath) const {
  return Check(data, isHttpPath, true, false);
}

// Takes files already found to differ from the live folder and drops those whose new content is
// waiting in staging, so a second pre-update before the next start does not fetch them again.
// Files outside the repository folder have no staged copy and stay in the list.
std::vector<CheckFileData> ReplaceController::CheckCopyRepositorysMd5(const std::vector<CheckFileData>& httpFileData) const {
  std::vector<CheckFileData> out;
  const std::string remote = PathManager::m_httpBasePath + PathManager::m_repositorysName + "/";
  for (const CheckFileData& file : httpFileData) {
    bool staged = false;
    if (StartsWith(file.m_path, remote)) {
      // The part after the repository folder is the same in both places: an address ending in
      // "a/b.png" below the remote repository is looked up as "a/b.png" below staging.
      const std::string relative = file.m_path.substr(remote.size());
      if (auto copy = engine::Resources::SafeJoin(StagingFolder(), relative)) {
        const std::string digest = Digest(copy->string());
        staged = !digest.empty() && digest == file.m_md5;
      }
    }
    if (!staged) out.push_back(file);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------------------
// Free space

bool ReplaceController::IsCanMem(int mb, std::int64_t& freedMem) const {
  // Free space is rounded down to whole megabytes and compared with the need, where an equal
  // amount is enough. On a shortage freedMem receives the missing megabytes; otherwise it is left
  // untouched, so callers should set it beforehand. Example: with mb 50 and 31,981,568 bytes free
  // (30.5 MB), freeMb is 30 and freedMem becomes 20.
  const std::int64_t bytes = StorageDevice::Current().PathMemory(
      LocalBase(), Singleton<ExceptionManager>::GetSingleton().GetContentPlace().packageId);
  const auto freeMb = static_cast<std::int64_t>(std::floor(static_cast<double>(bytes) * std::pow(2.0, -20)));
  bool can = true;
  if (static_cast<double>(freeMb) < mb) {
    // A zero or negative reading counts as no free space, which keeps the shortfall from growing
    // beyond the amount needed.
    const std::int64_t counted = freeMb < 1 ? 0 : freeMb;
    freedMem = static_cast<std::int64_t>(mb) - counted;
    can = false;
  }
  Debuger::Log(fmt::format("IsCanMem({0},{1})----------->long:{2},_canMem :{3},freedMem :{4}", mb, freedMem, freeMb, can, freedMem));
  return can;
}

void ReplaceController::CheckMem(const std::vector<CheckFileData>& files, const OnCheckMemEvent& checkMemEvent) const {
  // Adds the sizes as double, then rounds up to whole megabytes, so the need is never understated:
  // 1,572,864 bytes are 1.5 MB and ask for 2. The event runs before this method returns.
  double bytes = 0;
  for (const CheckFileData& file : files) bytes += file.m_scale;
  const int mb = static_cast<int>(std::ceil(bytes / 1024.0 / 1024.0));
  std::int64_t freed = 0;
  const bool can = IsCanMem(mb, freed);
  if (checkMemEvent) checkMemEvent(can, freed);
}

// The number shown is the shortfall from IsCanMem, in megabytes, not the full size of the
// download.
void ReplaceController::ShowUnCanMemWindow(std::int64_t needMem, std::function<void()> callBack) const {
  Debuger::Log("Open the notification interface memory is full ！！！");
  auto& language = Singleton<LanguageManager>::GetSingleton();
  ViewTools::ShowYesDialog(FormatText(language.GetInfoByID(kStorageFullText), {std::to_string(needMem)}),
                           language.GetInfoByID(kOkText), std::move(callBack), false);
}

// The result is in bytes, unlike the whole megabytes of IsCanMem, and a negative reading is
// returned as zero.
float ReplaceController::GetLaveMem() const {
  const std::int64_t bytes = StorageDevice::Current().PathMemory(
      LocalBase(), Singleton<ExceptionManager>::GetSingleton().GetContentPlace().packageId);
  Debuger::Log(fmt::format("GetLaveMem()----------->long:{0}", bytes));
  return bytes <= 0 ? 0.0f : static_cast<float>(bytes);
}

// ---------------------------------------------------------------------------------------------------------
// Re-install and clean-up

void ReplaceController::CopyRepositorys(OnFinishedEvent finishedEvent) {
  // Restores the data folder from the packaged archive. The event gets true even when unpacking
  // failed, so it means that loading may go on, not that the content is intact. When space is
  // short, it waits for the dialog's button.
  std::int64_t freed = 0;
  const bool can = IsCanMem(ConfigManager::m_needMem, freed);
  Debuger::Log(can ? "Memory is Available" : "Memory is Full");
  if (!can) {
    Debuger::Log("Open the notification interface memory is full ！！！");
    // The dialog's button cancels the downloads and lets loading go on: the start-up check never stalls.
    ShowUnCanMemWindow(freed, [this, finishedEvent] {
      UnHttpsDownload();
      if (finishedEvent) finishedEvent(true);
    });
    return;
  }
  const std::string archive = PathManager::m_streamAssetsMZpath();
  const std::string copy = PathManager::m_localBaseMZpath();
  engine::LogInfo(fmt::format("wwwPath : {0}", archive));
  // The packaged archive is read from the package folder itself; a missing or damaged one is logged and
  // loading goes on with what the data folder holds.
  const bool unpacked = Guarded("Decompression Faild", [&] {
    // The archive is copied into the data folder first and unpacked from there. Throwing on a
    // missing archive lets Guarded log it and skips both the write and the unpacking.
    const auto bytes = FileManager::ReadAllBytes(archive);
    if (!bytes) throw std::runtime_error(fmt::format("the packaged archive {0} is missing", archive));
    FileManager::WriteAllBytes(copy, *bytes);
    Zip::UnZip(copy, LocalBase());
  });
  Debuger::Log(unpacked ? "Decompression Success" : "Decompression Faild");
  // Has its own guard so that the temporary copy is removed after a failed unpacking too, and so
  // that a failed deletion cannot keep the event from being raised.
  Guarded("CopyRepositorys", [&copy] { FileManager::DeleteFile(copy); });
  if (finishedEvent) finishedEvent(true);
}

// Removes files with the unfinished-download suffix from the live and staging folders. A folder
// that does not exist is skipped, as on a first start.
void ReplaceController::DeleteNotDownloadFiles() {
  for (const std::string& folder : {LiveRepository(), StagingFolder()}) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) continue;
    FileManager::DeleteFiles(folder, {std::string("*") + Download::m_downloadSuffixName});
  }
}

// Moves the files staged by an earlier run into the live folder. The deletion comes last: if
// copying throws, staging is still there and the next start can try again. Without a staging
// folder there is nothing to do.
void ReplaceController::CopyDownLoadRepositorys() {
  const std::string staging = StagingFolder();
  const std::string live = LiveRepository();
  Debuger::Log(fmt::format("Copy the last downloaded file to the database ---->{0} , {1}", staging, live));
  std::error_code ec;
  if (!fs::is_directory(staging, ec)) return;
  FileManager::CopyDirectory(staging, live);
  // Read-only attributes would stop the deletion of the staged files.
  for (const auto& entry : fs::recursive_directory_iterator(staging, ec)) {
    // A failure on one entry goes into ec, so the loop carries on with the others.
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add, ec);
  }
  FileManager::DelectDirectory(staging);
}

// ---------------------------------------------------------------------------------------------------------
// Downloads

namespace {

// The object is static because the request callbacks in FetchRemote hold the road by reference and
// run after the caller has returned. The texts are matched to the fields of Road by position, so
// both orders must change together.
const ReplaceController::Road& LevelRoad() {
  static const ReplaceController::Road road{
      "DownLoad",
      "Download level file ->  path : {0} , info :{1}",
      "VersionBase.maggic Parsing error! ! ! ---> Failed to download level file, the download is cancelled",
      "Download Level File ->  m_httpBasePath : {0}",
      "Download Level File -> Internet Download",
      "Download level file -> Cannot update, network is disconnected ! ! ! Continue the game",
      "Download the level file -> Internet pull is complete ...",
  };
  return road;
}

// The last three texts are null, so a failed thumbnail request leaves no line from this road in
// the log.
const ReplaceController::Road& ThumbnailRoad() {
  static const ReplaceController::Road road{
      "LoadThumbnails",
      "Download level default files ->  path : {0} , info :{1}",
      "VersionBase.maggic Parsing error! ! ! Download level file Cancel",
      "Download level default files ->  m_httpBasePath : {0}",
      nullptr,
      nullptr,
      nullptr,
  };
  return road;
}

const ReplaceController::Road& PreUpdateRoad() {
  static const ReplaceController::Road road{
      "OnCheckHttpLoad",
      "Pre-update ->  path : {0} , info : {1}",
      nullptr,
      "Pre-update ->  m_httpBasePath : {0}",
      nullptr,
      "Pre-update -> Not connected to the Internet or failed to download, enter the game ! ! !",
      "Pre-update -> pull complete ...",
  };
  return road;
}

// The format comes from a Road at run time, hence fmt::runtime. Surplus arguments are ignored by
// fmt, so lines with one placeholder or none can share this helper, and a null format is skipped.
void LogFormatText(const char* format, const std::string& a, const std::string& b = {}) {
  if (format) Debuger::Log(fmt::format(fmt::runtime(format), a, b));
}

}  // namespace

// Parsers and the stored manifest work on the text without its byte order mark, which is why
// replies are read through here.
std::string ReplaceController::ReplyText(const WWWResponse& www) {
  std::string text = www.Text();
  if (StartsWith(text, kBom)) text.erase(0, 3);
  return text;
}

// Loads the version list, chooses the folder that suits the build, then loads the manifest in it.
// Each outcome handled here ends in either next or fail. By the time next runs, m_httpData is set,
// so callers may use it without a test.
void ReplaceController::FetchRemote(const Road& road, int key, std::function<void(VersionUpdate, const std::string&)> next,
                                    std::function<void()> fail, WWWEvent wwwEvent) {
  // Wraps the optional callback, so the branches below can call it without testing for null.
  const auto failed = [fail] {
    if (fail) fail();
  };
  // ConfigManager holds the root address and PathManager the versioned folder below it. The list
  // lies at the root, since the version is not yet known.
  const std::string listAddress = ConfigManager::m_httpBasePath + PathManager::m_httpVersionBaseName;
  WWWManager::Load(
      listAddress,
      [this, &road, key, next, failed, wwwEvent](const std::string& path, const WWWResponse& www) {
        // The HTTP front hands every arrival a reply and sends a failed request to the failure callback,
        // so a reply without its object cannot reach here; an empty one is the only empty form.
        if (www.body.empty()) {
          failed();
          Debuger::LogError(fmt::format("{0} www The downloaded data is empty -----> Path : {1}", road.tag, path));
          return;
        }
        const std::string text = ReplyText(www);
        LogFormatText(road.arrival, path, text);
        const auto versions = VersionBase::GetVersionBaseByJson(text);
        if (!versions) {
          LogFormatText(road.unreadableList, {});
          failed();
          return;
        }
        const std::string buildVersion = ConfigManager::m_version;
        const auto chosen = versions->GetNewVersion(VersionData(buildVersion));
        if (!chosen) {
          failed();
          Debuger::LogError(fmt::format("{0} new versionData == null ---->{1}", road.tag, text));
          return;
        }
        // Version "1.4.2" gives the root address followed by "1_4_2/". This must be set before the
        // manifest's address is asked for, and the file checks and DownLoadFile later build and
        // strip addresses with the same value.
        PathManager::m_httpBasePath = ConfigManager::m_httpBasePath + Replace(chosen->m_version, ".", "_") + "/";
        const std::string manifestAddress = PathManager::m_httpRepositorysDataPath();
        LogFormatText(road.folderLine, manifestAddress);
        LogFormatText(road.folderLine2, {});
        WWWManager::Load(
            manifestAddress,
            [this, &road, next, failed, wwwEvent, buildVersion](const std::string& address, const WWWResponse& reply) {
              if (reply.body.empty()) {
                failed();
                Debuger::LogError(fmt::format("{0} www The downloaded data is empty -----> Path : {1}", road.tag, address));
                return;
              }
              // The listener is called before the manifest is parsed, so it also hears of one that
              // turns out unreadable. The pointer refers to this callback's argument and should
              // not be kept.
              if (wwwEvent) wwwEvent(address, &reply);
              LogFormatText(road.beforeDecode, {});
              // The text is kept beside the parsed data because DownLoadFile later writes it to
              // disk as the local manifest.
              m_httpJson = ReplyText(reply);
              Debuger::Log(m_httpJson);
              // A manifest that does not parse leaves m_httpData empty, so the next level or
              // thumbnail download fetches again instead of using a stale one.
              m_httpData = ThemeJson::GetRepositorysDataByJson(m_httpJson, ThemeJson::m_isEncrypt);
              if (!m_httpData) {
                failed();
                return;
              }
              next(ComparisonVersion(m_httpData->m_version, buildVersion), buildVersion);
            },
            [&road, failed](const std::string&) {
              LogFormatText(road.requestFailed, {});
              failed();
            },
            key);
      },
      [&road, failed](const std::string&) {
        LogFormatText(road.requestFailed, {});
        failed();
      },
      key);
}

void ReplaceController::ShowRetryStates(int level) {
  Home().ShowRetry(level);
}

// On this path neither onSuccess nor onFailure of the download is called; the dialog's button
// brings up the retry state for the level instead.
void ReplaceController::ShowTooOldWindow(int level) const {
  auto& language = Singleton<LanguageManager>::GetSingleton();
  ViewTools::ShowYesDialog(language.GetInfoByID(kTooOldText), language.GetInfoByID(kOkText), [level] { ShowRetryStates(level); },
                           false);
}

// Fetches the remote manifest when none is held and otherwise reuses it, so later levels skip both
// requests. Either way the generation is checked before LevelStep works out the files.
void ReplaceController::DownLoad(int level, WWWEvent wwwEvent, OnSuccess onSuccess, OnFailure onFailure, OnProgress onProgress) {
  const auto fail = [onFailure] {
    if (onFailure) onFailure(std::string());
  };
  // Without a local manifest nothing could be downloaded; staying silent would leave the download dialog in
  // its downloading state for good, so the caller hears of a failure and shows its retry state.
  if (!m_localData) {
    Debuger::LogError(fmt::format("DownLoad -> there is no local manifest; level {0} cannot be downloaded", level));
    fail();
    return;
  }
  if (!m_httpData) {
    Debuger::Log("Network data does not exist, download verification");
    FetchRemote(
        LevelRoad(), level,
        [this, level, onSuccess, onFailure, onProgress, fail](VersionUpdate update, const std::string&) {
          // Tested again because the reply arrives later, and OnRefreshLocalData may have emptied
          // the manifest in the meantime.
          if (!m_localData) {
            fail();
            return;
          }
          Debuger::Log(fmt::format("Download Level File -> Version Comparison ...{0}", VersionUpdateName(update)));
          if (!IsSameGeneration(update)) {
            Debuger::Log(fmt::format("Download level file -> local version is too low, version : {0} -- >{1},Unable to update!!",
                                     m_localData->m_version, m_httpJson));
            ShowTooOldWindow(level);
            return;
          }
          LevelStep(level, true, onSuccess, onFailure, onProgress);
        },
        fail, wwwEvent);
    return;
  }
  Debuger::Log("Network data exists, download check");
  // A null reply tells the listener that the manifest was already held and nothing was requested.
  if (wwwEvent) wwwEvent(PathManager::m_httpRepositorysDataPath(), nullptr);
  const VersionUpdate update = ComparisonVersion(m_httpData->m_version, ConfigManager::m_version);
  Debuger::Log(fmt::format("ConfigManager : {0} || httpData : {1}", ConfigManager::m_version, m_httpData->m_version));
  Debuger::Log(fmt::format("Download Level File -> Version Comparison ...{0}", VersionUpdateName(update)));
  if (!IsSameGeneration(update)) {
    Debuger::Log(fmt::format("Download level file-> local version is too low, version : {0}-->{1},Unable to update! !",
                             m_localData->m_version, m_httpJson));
    ShowTooOldWindow(level);
    return;
  }
  LevelStep(level, false, onSuccess, onFailure, onProgress);
}

// Lists the level's files that do not exist locally, checks that they fit and queues them. The
// fresh flag affects only the log line.
void ReplaceController::LevelStep(int level, bool fresh, OnSuccess onSuccess, OnFailure onFailure, OnProgress onProgress) {
  Debuger::Log(fresh ? "Download the level file-> modify, start downloading updates ! ! !"
                     : "Download the level file -> modify, start downloading updates! ! !");
  const auto missing = Concat(CheckPath(m_httpData->m_themeData.GetFileDatasByLevel(level), true),
                              CheckAssetBundlePath(m_httpData->m_assetBundleData.GetFileDatasByLevel(level), true));
  // Everything is captured by value, because the download and the dialog outlive this call.
  CheckMem(missing, [this, level, missing, onSuccess, onFailure, onProgress](bool can, std::int64_t needMem) {
    if (!can) {
      ShowUnCanMemWindow(needMem, [level] { ShowRetryStates(level); });
      return;
    }
    // Passing true stores the fetched manifest once all files have arrived. The level number
    // serves as the key, which is how UnDownLoad(levelNumber) finds this job.
    DownLoadFile(m_httpJson, missing, true, onSuccess, onFailure, onProgress, DownloadQueueName::DOWNLOADLEVELS, level);
  });
}

// Fetches missing thumbnails batch by batch: a finished batch calls this method again, and files
// now on disk drop out of the list until none is left. No failure callback is passed, so after an
// error the chain rests until the next call.
void ReplaceController::LoadThumbnails() {
  // Drops any job still queued under the thumbnail key, so two chains never run side by side.
  DownloadManager::Unload(DownloadQueueName::ADVANCE, kThumbnailKey, true);
  if (!m_localData) return;
  if (!m_httpData) {
    FetchRemote(
        ThumbnailRoad(), kThumbnailKey,
        [this](VersionUpdate update, const std::string&) {
          if (!m_localData) return;
          if (!IsSameGeneration(update)) {
            Debuger::Log(fmt::format(
                "Downloading the default level file -> the local version is too low, version : {0}-->{1}, Unable to update ! !",
                m_localData->m_version, m_httpJson));
            return;
          }
          ThumbnailStep(true);
        },
        nullptr, nullptr);
    return;
  }
  Debuger::Log("Network data exists, check download");
  if (!IsSameGeneration(ComparisonVersion(m_httpData->m_version, ConfigManager::m_version))) {
    Debuger::Log(fmt::format("Downloading  default level file -> the local version is too low, version : {0}-->{1},Unable to update! !",
                             m_localData->m_version, m_httpJson));
    return;
  }
  ThumbnailStep(false);
}

void ReplaceController::ThumbnailStep(bool firstPass) {
  const auto& theme = m_httpData->m_themeData;
  const auto& bundle = m_httpData->m_assetBundleData;
  const auto themes = CheckPath(theme.GetThumbnailFileDatasByLevels(kLastLevel), true);
  std::vector<CheckFileData> missing;
  // The order decides what arrives first, since the list is cut below. Straight after the manifest
  // is fetched, bundles lead, with the reward guide ones in front; later passes put the theme
  // files first.
  if (firstPass) {
    missing = Concat(CheckAssetBundlePath(GetThumbnailFileDatasByPriority(bundle.GetThumbnailFileDatasByLevels(kLastLevel)), true),
                     themes);
  } else {
    missing = Concat(themes, CheckAssetBundlePath(bundle.GetThumbnailFileDatasByLevels(kLastLevel), true));
  }
  if (missing.empty()) return;
  // Keeps the front of the list and leaves the rest to later passes. With a batch of 10 and 25
  // missing files, the passes would take 10, 10 and 5, and a fourth would find nothing and stop.
  if (missing.size() > static_cast<size_t>(kThumbnailBatch)) missing.erase(missing.begin() + kThumbnailBatch, missing.end());
  // False leaves the local manifest alone, because one batch of thumbnails does not bring the
  // content up to the fetched version.
  DownLoadFile(m_httpJson, missing, false, [this] { LoadThumbnails(); }, nullptr, nullptr, DownloadQueueName::ADVANCE,
               kThumbnailKey);
}

// The two passes use opposite tests, so each entry is copied exactly once and both groups keep
// their inner order. Paths "a", "RewardLevelGuide/x", "b" come out as "RewardLevelGuide/x", "a",
// "b".
std::vector<FileData> ReplaceController::GetThumbnailFileDatasByPriority(const std::vector<FileData>& fileData) {
  std::vector<FileData> out;
  std::copy_if(fileData.begin(), fileData.end(), std::back_inserter(out),
               [](const FileData& f) { return f.m_path.find("RewardLevelGuide/") != std::string::npos; });
  std::copy_if(fileData.begin(), fileData.end(), std::back_inserter(out),
               [](const FileData& f) { return f.m_path.find("RewardLevelGuide/") == std::string::npos; });
  return out;
}

// Fetches the manifest even when one is already held, so a newer one replaces it. Failures are
// logged and otherwise ignored, since the game can go on with its local content.
void ReplaceController::OnCheckHttpLoad() {
  Debuger::Log("Pre-update -> start networking ...");
  FetchRemote(
      PreUpdateRoad(), kPreUpdateKey,
      [this](VersionUpdate update, const std::string& buildVersion) {
        Debuger::Log(fmt::format("Pre-update -> Version comparison ...{0}, {1}, {2}", VersionUpdateName(update), buildVersion,
                                 m_httpData->m_version));
        if (!IsSameGeneration(update)) {
          Debuger::Log("Pre-update -> The local version is too low, enter the game! ! !");
          return;
        }
        PreUpdateStep();
      },
      nullptr, nullptr);
}

// Compares digests rather than existence, because an update usually changes a file's content under
// the same path. Files already staged are filtered out, so an empty list can also mean that the
// update is waiting for the next start.
void ReplaceController::PreUpdateStep() {
  const std::vector<int> levels = Home().PerfectLevels(true);
  const auto changed =
      CheckCopyRepositorysMd5(Concat(CheckMd5(m_httpData->m_themeData.GetFileDatasByLevels(levels), true),
                                     CheckAssetBundleMd5(m_httpData->m_assetBundleData.GetFileDatasByLevels(levels), true)));
  if (changed.empty()) {
    Debuger::Log("Pre-update -> The data is not been modified, enter the game ! ! !");
    return;
  }
  Debuger::Log("Pre-update -> data modification, start downloading and updates ! ! !");
  DownLoadFile(
      m_httpJson, changed, true, [] { Debuger::Log("Pre-update -> data download is complete, enter the game ! ! !"); },
      [](const std::string& error) {
        Debuger::Log(fmt::format("Pre-update -> Network disconnected, failed to load and enter the game! ! ! {0}", error));
      },
      nullptr, DownloadQueueName::DEFAULT, kPreUpdateKey);
}

// Turns a list of addresses into one download job. The job is queued only after all files have
// been accepted: one refused file ends the call with onFailure, and nothing is downloaded.
void ReplaceController::DownLoadFile(const std::string& _httpInfo, const std::vector<CheckFileData>& files, bool isWriteTabal,
                                     OnSuccess onSuccess, OnFailure onFailure, OnProgress onProgress, int downloadQueueName,
                                     int key) {
  auto data = std::make_shared<DownloadData>(key);
  const std::string remote = PathManager::m_httpBasePath;
  const std::string repositorys = std::string(PathManager::m_repositorysName) + "/";
  const std::string staging = std::string(PathManager::m_copyRepositorysName) + "/";
  for (const CheckFileData& file : files) {
    // The address is the versioned folder + the file's path below the data folder; the save path joins
    // that path to the data folder, and a file in use waits in the staging folder.
    const std::string relative = StartsWith(file.m_path, remote) ? file.m_path.substr(remote.size()) : std::string();
    const auto save = engine::Resources::SafeJoin(LocalBase(), relative);
    std::string refused;
    if (!save) refused = fmt::format("the address {0} names no file of the content folder", file.m_path);
    // A file the manifest gives no digest for could not be checked: it is not used.
    if (file.m_md5.empty()) refused = fmt::format("the manifest gives no digest for {0}", file.m_path);
    if (!refused.empty()) {
      Debuger::LogError(fmt::format("DownLoadFile -> {0}", refused));
      if (onFailure) onFailure(refused);
      return;
    }
    PathData path;
    path.m_url = file.m_path;
    path.m_savePath = save->string();
    // Repository files get a second path with the repository folder's name exchanged for the
    // staging one and the rest unchanged. CopyDownLoadRepositorys relies on this matching layout
    // when it copies staging over the live folder.
    if (StartsWith(relative, repositorys)) {
      if (auto reserve = engine::Resources::SafeJoin(LocalBase(), staging + relative.substr(repositorys.size()))) {
        path.m_reservePath = reserve->string();
      }
    }
    path.m_scale = file.m_scale;
    path.m_md5 = file.m_md5;
    data->m_pathDatas.push_back(std::move(path));
  }
  // The failure callback is captured as well, because storing the manifest can still go wrong
  // after all files have arrived. The manifest is written last, so an interrupted download leaves
  // the old one describing the local content.
  data->m_onSuccess = [this, _httpInfo, isWriteTabal, onSuccess, onFailure] {
    Debuger::Log("Download Completed ！！！");
    if (isWriteTabal) {
      // Every file passed its checks: only now does the fetched manifest become the local one.
      const std::string manifest = PathManager::m_localRepositorysDataPath();
      const bool stored = Guarded("DownLoadFile", [&] {
        fs::create_directories(fs::path(manifest).parent_path());
        FileManager::WriteReplacing(manifest, _httpInfo.data(), _httpInfo.size());
      });
      // Reads back what is on disk, so m_localData reflects the stored file. A manifest that was
      // written but does not parse is caught by the test below and reported as a failure.
      OnRefreshLocalData();
      if (!stored || !m_localData) {
        Debuger::LogError("DownLoadFile -> the downloaded manifest could not be stored");
        if (onFailure) onFailure("the downloaded manifest could not be stored");
        return;
      }
      Debuger::Log("Update Database Table is Complete ！！！");
    }
    if (onSuccess) onSuccess();
  };
  data->m_onFailure = onFailure;
  data->m_onProgress = onProgress;
  DownloadManager::Load(downloadQueueName, data);
}

// ---------------------------------------------------------------------------------------------------------
// Cancels

void ReplaceController::UnDownLoadAll() {
  // The pre-update and thumbnail requests have keys of their own, which the level range in
  // UnDownLoad() is not meant to cover, so they are cancelled here first.
  WWWManager::UnLoad(std::vector<int>{kPreUpdateKey, kThumbnailKey});
  UnDownLoad();
}

// Manifest requests made for a level use its number as their key, so the whole range, kLastLevel
// included, is cancelled. All three download queues are emptied too, pre-update and thumbnail jobs
// among them.
void ReplaceController::UnDownLoad() {
  std::vector<int> keys;
  for (int level = kFirstLevel; level <= kLastLevel; ++level) keys.push_back(level);
  WWWManager::UnLoad(keys);
  UnHttpsDownload();
  engine::Resources::Instance().UnloadUnused();
}

// Cancels one level's download job and its manifest request, leaving other levels and the
// remaining queues running.
void ReplaceController::UnDownLoad(int levelNumber) {
  DownloadManager::Unload(DownloadQueueName::DOWNLOADLEVELS, levelNumber, true);
  WWWManager::UnLoad(levelNumber);
  engine::Resources::Instance().UnloadUnused();
}

// Empties the three queues this controller loads into; a new queue would have to be added here to
// be cancelled. It is also what the storage-full dialog runs during a re-install. The counter goes
// up on each call, even when nothing was queued.
void ReplaceController::UnHttpsDownload() {
  ++m_cancelCount;
  for (int queue : {DownloadQueueName::DOWNLOADLEVELS, DownloadQueueName::ADVANCE, DownloadQueueName::DEFAULT}) {
    DownloadManager::UnloadAll(queue);
  }
}

