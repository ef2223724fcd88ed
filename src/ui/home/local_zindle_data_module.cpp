/*
 * Decides whether a pop-up may appear from text values in the saved config, read afresh at each
 * call, so the class keeps no count or date of its own. The constructor clears them when the world
 * changes. CanShow never raises the count; only a call to SetShowed does, so the limits hold only
 * if showings are reported there.
 */
#include "ui/home/local_zindle_data_module.h"

#include <string>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "save/encode_config.h"
#include "ui/shared/home_shell.h"
#include "util/math/parse_utils.h"

namespace {

using Key = EncodeConfig::Key;

int ReadInt(Key key) {
  const std::string text = EncodeConfig::GetConfigUnecode(key, "0");
  int value = 0;
  if (!ParseUtils::CanParseToInt(text, &value)) {
    Debuger::LogWarningFormat("LZDM: the stored {0} \"{1}\" is not a whole number; 0 is used", EncodeConfig::KeyName(key),
                              text);
    return 0;
  }
  return value;
}

}  // namespace

LocalZindleDataModule::LocalZindleDataModule() : PlainDataModule(DataNames::LocalZindleDataModule) {
  // A value that does not parse reads as 0, which also differs from 53 and so leads to the reset.
  if (ReadInt(Key::KEY_LAST_NEW_LEVEL) == kNewestLevel) return;
  EncodeConfig::SetConfigUnecode(Key::KEY_LAST_NEW_LEVEL, std::to_string(kNewestLevel));
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE, "0");
  // Empty text is the mark for "no counted showing yet" that CanShow and SetShowed test.
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "");
}

int LocalZindleDataModule::ShowCount() { return ReadInt(Key::KEY_SHOW_LOCAL_ZINDLE); }

bool LocalZindleDataModule::CanShow() const {
  if (HomeShell::Current().IsNewUser()) return false;
  const std::string text = EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "");
  if (text.empty()) return true;
  const auto first = DateTimeTool::StringToDateTime(text, DateTimeTool::DefaultPattern);
  // A first showing whose time does not read cannot be placed on a day: the promotion has had its day.
  if (!first) return false;
  const DateTime now = DateTimeTool::NowTime();
  if (*first > now) {
    // Shown while the clock ran ahead: it counts as shown now, and its day is today rather than that far day.
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE_TIME,
                                   DateTimeTool::DateTimeToString(now, DateTimeTool::DefaultPattern));
  }
  // On the first day, counts 0 and 1 pass and 2 fails.
  return DateTimeTool::IsSameDay(*first, now) && ShowCount() < kMaxShowings;
}

void LocalZindleDataModule::SetShowed() {
  const int count = ShowCount();
  // Written only while empty, so a second showing raises the count to 2 but keeps the first one's
  // day.
  if (EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE_TIME, "").empty()) {
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE_TIME,
                                   DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), DateTimeTool::DefaultPattern));
  }
  EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_ZINDLE, std::to_string(count + 1));
}
