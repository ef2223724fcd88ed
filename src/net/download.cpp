/*
 * Fetches the files of one download through the HTTP client, one request at a time, and moves each
 * into place once it has been checked. Load sends a lone file straight to OnLoad with the data's
 * own callbacks; otherwise LoadNextOfMany takes files from the waiting list, and each success
 * handler calls it again until the list is empty. The reply handlers hold only a weak reference,
 * so the object must be owned by a shared_ptr and a late reply to a dropped one does nothing. The
 * waiting list, file in flight and request id are the state that pausing and resuming work on.
 */
#include "net/download.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/core/debuger.h"
#include "engine/device/device.h"
#include "net/network_settings.h"
#include "save/system_safety.h"

namespace fs = std::filesystem;

// The waiting list is copied from the member, since the parameter has been moved from by then;
// this relies on m_downloadData being declared before m_needDownloadPathDatas.
Download::Download(DownloadData data) : m_downloadData(std::move(data)), m_needDownloadPathDatas(m_downloadData.m_pathDatas) {}

Download::~Download() {
  if (m_currentHttpRequest && engine::net::HttpClient::Alive()) engine::net::HttpClient::Instance().Cancel(*m_currentHttpRequest);
}

// Target "a.bundle" under number 7 gives "a.bundle.7.download"; staying in the target's folder
// lets the final step be a plain rename.
std::string Download::TemporaryPath(const std::string& target, int number) {
  return fmt::format("{0}.{1}{2}", target, number, m_downloadSuffixName);
}

std::string Download::Mismatch(const PathData& file, const std::string& arrived) {
  std::error_code ec;
  if (file.m_scale > 0) {
    const auto size = fs::file_size(arrived, ec);
    if (ec || size != static_cast<std::uintmax_t>(file.m_scale)) {
      return fmt::format("the file has {0} bytes, not the {1} its manifest gives", ec ? 0 : size, file.m_scale);
    }
  }
  if (!file.m_md5.empty()) {
    // An unreadable file gives an empty digest, which cannot equal the non-empty expected one, so
    // it counts as a mismatch.
    const std::string digest = SystemSafety::PathEncryptToStringByMD5(arrived, kDigestChunk).value_or(std::string());
    if (digest != file.m_md5) return fmt::format("the file's digest {0} is not the {1} its manifest gives", digest, file.m_md5);
  }
  return {};
}

// Under the default rounding mode 0.125 becomes 0.12, and 16.667 becomes 16.67.
float Download::RoundProgress(double value) { return static_cast<float>(std::nearbyint(value * 100.0) / 100.0); }

void Download::Report(float progress) {
  m_progress = progress;
  if (m_downloadData.m_onProgress) m_downloadData.m_onProgress(progress);
}

void Download::Load() {
  // Progress counts only the files still waiting, so it starts over after a resume: with one of
  // four files done, three remain and the next one opens at 16.67. An empty list goes to
  // LoadNextOfMany too, which reports 100 and success at once without dividing by the zero total.
  m_currentIndex = 0;
  if (m_needDownloadPathDatas.size() == 1) {
    m_currentDownLoadPathData = m_needDownloadPathDatas.front();
    m_needDownloadPathDatas.clear();
    OnLoad(*m_currentDownLoadPathData, m_downloadData.m_timeOut, m_downloadData.m_onSuccess, m_downloadData.m_onFailure,
           [this](float p) { Report(p); });
    return;
  }
  LoadNextOfMany(static_cast<int>(m_needDownloadPathDatas.size()));
}

void Download::LoadNextOfMany(int total) {
  if (m_needDownloadPathDatas.empty()) {
    Report(100.0f);
    m_currentHttpRequest.reset();
    m_currentDownLoadPathData.reset();
    Debuger::Log("批量下载完成.....");
    if (m_downloadData.m_onSuccess) m_downloadData.m_onSuccess();
    return;
  }
  const PathData file = m_needDownloadPathDatas.front();
  m_needDownloadPathDatas.erase(m_needDownloadPathDatas.begin());
  m_currentDownLoadPathData = file;
  // A file counts as half done while it is in flight: of four files the first shows 12.5 when it
  // starts and 25 when it has arrived.
  Report(RoundProgress((m_currentIndex + 0.5) * 100.0 / total));
  std::weak_ptr<Download> weak = weak_from_this();
  OnLoad(
      file, m_downloadData.m_timeOut,
      [weak, file, total] {
        auto self = weak.lock();
        if (!self) return;
        self->m_overDownloadPathDatas.push_back(file);
        ++self->m_currentIndex;
        self->Report(RoundProgress(self->m_currentIndex * 100.0 / total));
        self->LoadNextOfMany(total);
      },
      [weak](const std::string& error) {
        auto self = weak.lock();
        if (!self) return;
        // No further file is started here. The failed file stays recorded as the current one and
        // the rest stay in the waiting list, so LoadContinue can still fetch them.
        self->Report(0.0f);
        if (self->m_downloadData.m_onFailure) self->m_downloadData.m_onFailure(error);
      },
      nullptr);
}

void Download::OnLoad(const PathData& file, int timeOutMs, OnSuccess success, OnFailure failure, OnProgress progress) {
  Debuger::LogFormat("开始下载文件------> {0}", file.m_url);
  // Numbers run from 1 to 999, then 0, and on again. A new one for each attempt keeps it off the
  // temporary file of the attempt before.
  m_downloadNumber = m_downloadNumber + 1 >= kNumberWrap ? 0 : m_downloadNumber + 1;
  const fs::path root = engine::Device::PersistentDataFolder();
  for (const std::string* path : {&file.m_savePath, &file.m_reservePath}) {
    if (path->empty() && path == &file.m_reservePath) continue;
    if (!engine::net::HttpClient::IsInside(*path, root)) {
      const std::string error = fmt::format("the path {0} lies outside the data folder", *path);
      Debuger::LogError(fmt::format("下载失败 -> {0}: {1}", file.m_url, error));
      // This failure is reported before Load returns, so a caller must be ready for its callback
      // during the call.
      if (failure) failure(error);
      return;
    }
  }
  const std::string temporary = TemporaryPath(file.m_savePath, m_downloadNumber);
  if (progress) progress(0.0f);
  NetworkSettings::Apply();
  // The data's time-out bounds a stall, not the whole file: a level's bundles take longer than five seconds
  // on a slow but steady line, and such a transfer must still arrive.
  engine::net::HttpRequest request{.url = file.m_url, .stallTimeoutMs = timeOutMs, .downloadFile = temporary};
  if (progress) {
    request.onProgress = [progress](std::int64_t got, std::int64_t total) {
      if (total > 0) progress(static_cast<float>(static_cast<double>(got) * 100.0 / static_cast<double>(total)));
    };
  }
  std::weak_ptr<Download> weak = weak_from_this();
  m_currentHttpRequest = engine::net::HttpClient::Instance().Send(
      std::move(request), [weak, file, temporary, success, failure](const engine::net::HttpResponse& reply) {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before any callback runs, because the success handler may start the next file
        // and store that request's id here.
        self->m_currentHttpRequest.reset();
        std::error_code ec;
        if (!reply.Ok()) {
          fs::remove(temporary, ec);
          Debuger::LogWarning(fmt::format("下载失败 -> {0} ({1}): {2}", file.m_url, reply.status, reply.error));
          if (failure) failure(reply.error);
          return;
        }
        // Checked while still under the temporary name, so a wrong file does not replace the
        // target.
        if (const std::string wrong = Mismatch(file, temporary); !wrong.empty()) {
          fs::remove(temporary, ec);
          Debuger::LogError(fmt::format("下载失败 -> {0}: {1}", file.m_url, wrong));
          if (failure) failure(wrong);
          return;
        }
        // A file in use stays as it is: the new one waits at the reserve path for the next start.
        std::string destination = file.m_savePath;
        if (!file.m_reservePath.empty() && fs::exists(file.m_savePath, ec)) {
          destination = file.m_reservePath;
          fs::create_directories(fs::path(destination).parent_path(), ec);
        }
        fs::rename(temporary, destination, ec);
        if (ec) {
          const std::string error = fmt::format("the file cannot be moved to {0}: {1}", destination, ec.message());
          fs::remove(temporary, ec);
          Debuger::LogError(fmt::format("下载失败 -> {0}: {1}", file.m_url, error));
          if (failure) failure(error);
          return;
        }
        // Cleared before success for two reasons: a finished file must not be queued again by
        // LoadContinue, and the success handler may already record the next file here.
        self->m_currentDownLoadPathData.reset();
        Debuger::Log(fmt::format("下载完成 ->{0},下载到的路径-> {1}", file.m_url, destination));
        if (success) success();
      });
}

void Download::Pause() {
  m_isPause = true;
  if (m_currentHttpRequest) {
    engine::net::HttpClient::Instance().Cancel(*m_currentHttpRequest);
    m_currentHttpRequest.reset();
  }
}

void Download::LoadContinue() {
  m_isPause = false;
  if (m_currentDownLoadPathData) {
    m_needDownloadPathDatas.push_back(*m_currentDownLoadPathData);
    m_currentDownLoadPathData.reset();
  }
  m_currentHttpRequest.reset();
  Load();
}

void Download::Unload() {
  Pause();
  // Must come after the pause, which cancels the transfer, and before the reset, since the
  // temporary name is built from the current file.
  DeleteDownloadFile();
  m_currentDownLoadPathData.reset();
  m_needDownloadPathDatas = m_downloadData.m_pathDatas;
  m_overDownloadPathDatas.clear();
  m_currentIndex = 0;
}

void Download::DeleteDownloadFile() {
  if (!m_currentDownLoadPathData) return;
  std::error_code ec;
  fs::remove(TemporaryPath(m_currentDownLoadPathData->m_savePath, m_downloadNumber), ec);
}
