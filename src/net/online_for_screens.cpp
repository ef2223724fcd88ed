/*
 * Adapts the online managers to the abstract services that the screens call. Each adapter holds no
 * state and forwards to a singleton or to static functions, so one constant instance per service
 * is enough. The accessors at the end hand those instances out.
 */
#include "net/online_for_screens.h"

#include <memory>
#include <utility>

#include "net/download_data.h"
#include "net/download_manager.h"
#include "net/leaderboard_data_manager.h"
#include "net/vxp_gdpr_utils.h"
#include "net/www_manager.h"
#include "online/consent_service.h"
#include "online/leaderboard_service.h"
#include "online/notice_pictures.h"

namespace {

class BoardsService final : public LeaderboardService {
 public:
  void DownLoadPicture() const override { Boards().DownLoadPicture(); }
  void PostNewLevelScoreForService(bool isPost, int level) const override {
    Boards().PostNewLevelScoreForService(isPost, level);
  }
  void ChangeUserData(const std::string& name, const std::string& pic) const override {
    Boards().ChangeUserData(name, pic);
  }
  LeaderboardTotals Totals() const override {
    const LeaderboardDataManager& boards = Boards();
    return {boards.m_AllPassProcess, boards.m_AllDiamonds, boards.m_AllCrowns};
  }
  std::string FlagPath(std::string_view code) const override { return LeaderboardDataManager::FlagPath(code); }

 private:
  // Fetched anew for each call, so creating the adapter does not touch the manager.
  static LeaderboardDataManager& Boards() { return LeaderboardDataManager::getInstance(); }
};

class ConsentLayer final : public DataConsent {
 public:
  bool CheckIsGDPREnforcedCountry() const override { return VXPGDPRUtils::CheckIsGDPREnforcedCountry(); }
  void SetGDPRCensent() const override { VXPGDPRUtils::SetGDPRCensent(); }
};

class NoticeDownloads final : public NoticePictures {
 public:
  void FetchNoticeIcon(const std::string& url, const std::string& localPath, int key,
                       std::function<void()> fetched) const override {
    auto download = std::make_shared<DownloadData>(key);
    download->m_pathDatas.push_back({url, localPath, {}});
    // The callback is set before the download is queued, so it is in place whenever the download
    // finishes. This path takes no failure callback.
    download->m_onSuccess = std::move(fetched);
    DownloadManager::Load(DownloadQueueName::AD, download);
  }
  void Load(const std::string& address, std::function<void(const engine::net::HttpResponse&)> loaded,
            std::function<void()> failed, int key) const override {
    // The lambdas drop the address that WWWManager passes back, and they test the callbacks first,
    // so a caller may leave either one empty.
    WWWManager::Load(
        address, [loaded = std::move(loaded)](const std::string&, const WWWResponse& www) { if (loaded) loaded(www); },
        [failed = std::move(failed)](const std::string&) { if (failed) failed(); }, key);
  }
};

}  // namespace

const LeaderboardService& OnlineLeaderboards() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const BoardsService boards;
  return boards;
}

const DataConsent& OnlineConsent() {
  static const ConsentLayer consent;
  return consent;
}

const NoticePictures& OnlineNoticePictures() {
  static const NoticeDownloads notices;
  return notices;
}
