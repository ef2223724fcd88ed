/*
 * Decides whether a checkpoint revive may be offered and what it costs in hearts, from remote
 * settings, the stored windows and the revives counted in this run. CanShow tries hearts, then a
 * video, then the offer window, and the run reaches it through a small service object.
 * CalculateRequiredNum feeds the remote table and reviveNum to CostFor. Settings and windows are
 * parsed strictly, and unreadable text falls back to a fixed value. Reading a window can also
 * write it back, so even CanShow may change the store.
 */
#include "ui/results/archive_point_resurrection_data_module.h"

#include <fmt/format.h>

#include <vector>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/framework/data_names.h"
#include "bridges/ad_utils.h"
#include "bridges/cloud_utils.h"
#include "run/game_manager_services.h"
#include "save/persistant_date_time.h"
#include "ui/results/revive_rules.h"
#include "save/records/progress_manager.h"
#include "save/records/prop_util.h"
#include "util/scene/time_manager.h"
#include "util/math/parse_utils.h"

namespace {

// Keeps empty pieces: "1,,2" gives three and an empty text gives one, so a malformed text fails in
// the number parsing instead of shifting its fields. The pieces are views into the text and must
// not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    pieces.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return pieces;
    start = at + 1;
  }
}

}  // namespace

namespace {

// The checkpoint revive's offer rule as the run asks for it.
class ArchivePointRules final : public RunArchivePointServices {
 public:
  bool ArchivePointCanShow() const override { return ArchivePointResurrectionDataModule::CanShow(); }
};

}  // namespace

// Hands out one stateless object, built on the first call and kept for the process, so the
// reference may be stored.
const RunArchivePointServices& ArchivePointRulesForRun() {
  static const ArchivePointRules rules;
  return rules;
}

// reviveNum is static and outlives an instance, so a new module clears it explicitly.
ArchivePointResurrectionDataModule::ArchivePointResurrectionDataModule() { reviveNum = 0; }

std::string ArchivePointResurrectionDataModule::GetName() const { return DataNames::ArchivePointResurrectionDataModule; }

void ArchivePointResurrectionDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_LAST_MAX_SCORE, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_ENTER_LEVEL, this);
}

void ArchivePointResurrectionDataModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_LAST_MAX_SCORE)) {
    // Copies the progress at the moment of the event; later progress does not change the copy
    // until the event comes again.
    mLastMaxScore = ProgressManager::GetProgress();
  } else if (eventObject.Is(LocalMessageType::CC_ENTER_LEVEL)) {
    reviveNum = 0;
  }
}

// With "2,3,5,8", revives 0 and 1 cost 1, revives 2 to 4 cost 3, and from 5 on each costs 8. The
// default "1,1,2,1" costs 1 throughout. Numbers after the fourth have no effect, but they must
// still be readable.
int ArchivePointResurrectionDataModule::CostFor(std::string_view table, int revives) {
  std::vector<int> numbers;
  for (std::string_view piece : Split(table, ',')) {
    const std::optional<int> value = ParseUtils::ParseWholeInt(piece);
    if (!value) {
      // Dropping what was read so far sends one bad piece into the short-table case below, so a
      // half-read table is never used.
      numbers.clear();
      break;
    }
    numbers.push_back(*value);
  }
  if (numbers.size() < 4) {
    Debuger::Log("archiving page:wrong cloud value");
    return 1;
  }
  const int a = numbers[0], b = numbers[1], c = numbers[2], d = numbers[3];
  // The steps must start at 0 or later and rise; otherwise the b range would be empty or reversed.
  if (a < 0 || c <= a) return 1;
  if (revives < a) return 1;
  return revives < c ? b : d;
}

int ArchivePointResurrectionDataModule::CalculateRequiredNum() {
  return CostFor(CloudUtils::GameCloudValue(CloudUtils::KEY_ARCHIVING_NUM_HEART, kCostTableDefault), reviveNum);
}

bool ArchivePointResurrectionDataModule::CloudIsEnabled() {
  // An unreadable value gives an empty optional, which is unequal to 1, so the switch then counts
  // as off.
  return ParseUtils::ParseWholeInt(CloudUtils::GameCloudValue(CloudUtils::KEY_ON_ARCHIVING_NUM_HEART, "0")) == 1;
}

int ArchivePointResurrectionDataModule::VideoLimit() {
  const std::string text =
      CloudUtils::GameCloudValue(CloudUtils::KEY_ARCHIVING_DIALOG_COUNT, std::to_string(kDefaultVideoLimit));
  const std::optional<int> limit = ParseUtils::ParseWholeInt(text);
  if (!limit) {
    Debuger::LogError(fmt::format("archiving cloud parse Error = the value \"{0}\" is not a decimal integer", text));
    return kDefaultVideoLimit;
  }
  // Zero and negative limits are passed on as they are; in CanShow they rule out a video within a
  // running window.
  return *limit;
}

ArchivePointResurrectionDataModule::Window ArchivePointResurrectionDataModule::ParseWindow(std::string_view text,
                                                                                          std::string_view keyName) {
  const std::vector<std::string_view> pieces = Split(text, ',');
  // Exactly two pieces are required and both must parse. One bad half discards the other, so a
  // start is never paired with a count that does not belong to it.
  const std::optional<int64_t> ticks = pieces.size() == 2 ? ParseUtils::ParseWholeLong(pieces[0]) : std::nullopt;
  const std::optional<int> count = pieces.size() == 2 ? ParseUtils::ParseWholeInt(pieces[1]) : std::nullopt;
  if (!ticks || !count) {
    Debuger::LogWarning(fmt::format("archiving page: the window {0} reads \"{1}\", taken as 0,0", keyName, text));
    return Window{};
  }
  return Window{*ticks, *count};
}

ArchivePointResurrectionDataModule::Window ArchivePointResurrectionDataModule::ReadWindow(EncodeConfig::Key key) {
  Window window = ParseWindow(EncodeConfig::GetConfigUnecode(key, "0,0"), EncodeConfig::KeyName(key));
  // A window started while the clock ran ahead starts now, with what it counted, instead of staying open
  // until the clock reaches that time.
  if (const int64_t now = NowTicks(); window.ticks > now) {
    window.ticks = now;
    // Storing the moved start lets the 24 hours run from now. Otherwise each read would move it to
    // its own now until the clock caught up with the old time.
    WriteWindow(key, window);
  }
  return window;
}

void ArchivePointResurrectionDataModule::WriteWindow(EncodeConfig::Key key, Window window) {
  EncodeConfig::SetConfigUnecode(key, fmt::format("{0},{1}", window.ticks, window.count));
}

int64_t ArchivePointResurrectionDataModule::NowTicks() { return Persistant::DateTime::TicksOf(DateTimeTool::NowTime()); }

double ArchivePointResurrectionDataModule::HoursSince(int64_t ticks) {
  return TimeManager::DateDiff2(ticks, NowTicks()).TotalHours();
}

// True on the first way that is open: a heart in stock, a video, or the offer window. A window of
// "0,0" starts in year 1 and so counts as long expired.
bool ArchivePointResurrectionDataModule::CanShow() {
  const int limit = VideoLimit();
  if (PropUtil::Get_Fuhuo() >= 1) return true;
  const bool videoReady = ADUtils::adCanShow(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
  const Window video = ReadWindow(EncodeConfig::Key::KEY_ARCHIVING_SHOW_AD_TIME);
  // Once more than 24 hours have passed the old count no longer matters, and a ready video is
  // enough. Within the window the count must be below the limit: with limit 5, a count of 4 still
  // passes and 5 does not.
  if (HoursSince(video.ticks) > kWindowHours) {
    if (videoReady) return true;
  } else if (video.count < limit && videoReady && ADUtils::HasInternet()) {
    return true;
  }
  const Window offer = ReadWindow(EncodeConfig::Key::KEY_ARCHIVING_SHOW_BUY_TIME);
  // Reached without hearts or a usable video. Within 24 hours, counts 0 and 1 still allow the
  // screen and 2 refuses it.
  return HoursSince(offer.ticks) > kWindowHours || offer.count < kOfferLimit;
}
