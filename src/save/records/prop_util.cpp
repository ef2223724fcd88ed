/*
 * Reads and writes item counts, ball skin ownership and health as enciphered text in the
 * preference store. Item calls find their table row through getItem; numbers then pass through
 * ReadCounter and WriteCounter, while skins go through AddBall and HasBall, which handle a marker
 * word instead of a number. TryInitialize must have run before a row is read or written, because
 * it fills rows that have no first count yet; the static flag m_Is_Init limits it to one pass per
 * process. A change is written first and announced second, inside one preference batch. Health has
 * no table row, so it skips seeding and uses the cipher helpers directly.
 */
#include "save/records/prop_util.h"

#include <fmt/format.h>

#include <chrono>

#include "app/core/date_time_tool.h"
#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "engine/prefs/pref_store.h"
#include "save/encode_config.h"
#include "save/number_format.h"
#include "save/persistant_secured.h"
#include "save/records/lives_manager.h"
#include "save/records/props_shield.h"
#include "save/records/record_services.h"
#include "save/system_safety.h"

namespace {

void AnnounceProp(int id) {
  Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_PROP_REFRESH, id));
}

// The count held under a store key: nothing when the entry is absent, not enciphered or not a number.
std::optional<int> ReadEnciphered(const std::string& key) {
  engine::PrefStore& store = engine::Prefs();
  if (!store.HasKey(key)) return std::nullopt;
  const std::optional<std::string> text = SystemSafety::StringDecryptByDES(store.GetString(key));
  if (!text) return std::nullopt;
  int value = 0;
  // A ball skin's marker word fails here because it is not a number, so reading an owned skin as a
  // counter gives the caller's fallback; ownership has to be asked through HasBall.
  if (!save_format::ParseInt(*text, value)) return std::nullopt;
  return value;
}

bool WriteEnciphered(const std::string& key, std::string_view plain) {
  const std::optional<std::string> cipher = SystemSafety::StringEncryptByDES(plain);
  // On a cipher failure the method returns before touching the store, so the earlier entry stays
  // as it was and plain text is never written in its place. The log names the key but not the
  // value.
  if (!cipher) {
    Debuger::LogFormat("PropUtil: the value under {0} could not be enciphered and was not stored", key);
    return false;
  }
  return engine::Prefs().SetString(key, *cipher);
}

void LogMissingRow(int id, std::string_view action) {
  Debuger::LogErrorFormat("PropUtil: ERROR: no prop table row for id {0}; {1}", id, action);
}

}  // namespace

// Answers null for an id without a row, so callers test the result before using its key. The row
// belongs to the model; nothing here frees it.
const Prop_prop* PropUtil::getItem(int id) {
  return Singleton<LocalModelManager>::GetSingleton().GetProp_propModelInstance().GetElementById(id);
}

void PropUtil::TryInitialize() {
  if (m_Is_Init) return;
  m_Is_Init = true;
  engine::PrefStore& store = engine::Prefs();
  // The first counts and their seeded marks are committed together: a start killed while seeding seeds
  // again at the next launch, from nothing half done.
  const engine::PrefBatch together(store);
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetProp_propModelInstance().GetAllElements()) {
    // -1 stands for "no mark yet". Seeding writes 1 as the mark, so a marked row is skipped even
    // when its count has since dropped to 0.
    if (store.GetInt(row->back_up_key, -1) != -1) continue;
    // A negative default is raised to 0: default_num -5 seeds 0, default_num 3 seeds 3. The ball
    // and shield rows replace this value just below.
    int first = row->default_num < 0 ? 0 : row->default_num;
    if (row->id == ID_BALL) {
      PersistantSecured::IntRanged lives("LVS", 0, LivesManager::MaximumLives, LivesManager::StartingLives());
      first = lives.Get();
    } else if (row->id == ID_SHIELD) {
      PersistantSecured::IntRanged shields("PROP_SHIELD", 0, PropsShield::MaximumShield, PropsShield::StartingShield);
      first = shields.Get();
    }
    // A skin row given a first count (the default ball) starts owned: its entry holds the marker word, the
    // only value that reads as owned. A row whose value could not be stored stays unseeded and is tried
    // again at the next launch.
    const std::string value = IsBallSkin(row->id) && first > 0 ? std::string(HAS_BALL) : save_format::IntText(first);
    // The mark follows only a successful write. Marking first would leave a row whose value failed
    // to store without a first count for good.
    if (WriteEnciphered(row->key, value)) store.SetInt(row->back_up_key, 1);
  }
}

// Does not seed by itself, so each caller runs TryInitialize first. A missing row is logged, while
// an absent or unreadable entry gives the fallback silently.
int PropUtil::ReadCounter(int id, int fallback) {
  const Prop_prop* row = getItem(id);
  if (!row) {
    LogMissingRow(id, fmt::format("answering {0}", std::to_string(fallback)));
    return fallback;
  }
  return ReadEnciphered(row->key).value_or(fallback);
}

bool PropUtil::WriteCounter(int id, int value, bool announce) {
  // Seeding first: a row seeded after this write would have its new count replaced by the first count.
  TryInitialize();
  const Prop_prop* row = getItem(id);
  if (!row) {
    LogMissingRow(id, "nothing stored");
    return false;
  }
  if (value < 0) {
    Debuger::LogErrorFormat("PropUtil: ERROR: refused to set prop {0} to {1}; a count never goes below 0", id, value);
    return false;
  }
  // What the announcement's listeners store for the change is committed with it.
  const engine::PrefBatch together(engine::Prefs());
  if (!WriteEnciphered(row->key, save_format::IntText(value))) return false;
  // Sent after the write, so a listener that reads the count while handling the event gets the new
  // one.
  if (announce) AnnounceProp(id);
  return true;
}

std::string PropUtil::KeyAttributionJson() { return "{\n    \"attr_event_type\": \"get_key\"\n}"; }

void PropUtil::ReportKeyGain() {
  RecordDeviceServices::Current().ReportAttribution(kKeyAttributionEvent, KeyAttributionJson());
}

void PropUtil::addProp(int Prize_ID, int Prize_Count) {
  if (Prize_ID == ID_UNLIMITED_BALL_FOR_24_HOURS) return;  // balls never run out
  // Skins leave before any arithmetic, since their entry holds a word. A prize of 5 for id 101
  // just marks it owned, while id 1000 lies outside the skin range and is counted normally.
  if (IsBallSkin(Prize_ID)) {
    AddBall(Prize_ID);
    return;
  }
  TryInitialize();
  if (!getItem(Prize_ID)) {
    LogMissingRow(Prize_ID, fmt::format("prize of {0} not granted", std::to_string(Prize_Count)));
    return;
  }
  const engine::PrefBatch together(engine::Prefs());  // the count and what its listeners store
  // The sum is made in 64 bits so that it cannot wrap: 2147483647 plus 1 gives 2147483648, which
  // the next test refuses. A negative prize passes that test, and WriteCounter refuses it if the
  // total falls below 0: 2 plus -3 gives -1.
  const long long total = static_cast<long long>(ReadCounter(Prize_ID, 0)) + Prize_Count;
  if (total > 2147483647LL) {
    Debuger::LogErrorFormat("PropUtil: ERROR: prize of {0} for prop {1} would overflow its count; not granted",
                            Prize_Count, Prize_ID);
    return;
  }
  // Calls WriteCounter rather than Set_YaoShi, so a key prize is reported once, and only after its
  // count was stored.
  if (!WriteCounter(Prize_ID, static_cast<int>(total), true)) return;
  if (Prize_ID == ID_KEY) ReportKeyGain();
}

bool PropUtil::AddBall(int ID) {
  TryInitialize();  // a skin seeded after being granted would lose its marker
  const Prop_prop* row = getItem(ID);
  if (!row) {
    LogMissingRow(ID, "ball skin not granted");
    return false;
  }
  const engine::PrefBatch together(engine::Prefs());  // the marker and what its listeners store
  RecordDeviceServices::Current().LogEventTwice(
      "quillmarch_games_checkbuy", "scenes=1&action=10&orderid=0&remark=0&productid=" + std::to_string(ID));
  if (!WriteEnciphered(row->key, HAS_BALL)) return false;
  AnnounceProp(ID);
  return true;
}

bool PropUtil::HasBall(int ID) {
  TryInitialize();
  const Prop_prop* row = getItem(ID);
  if (!row) {
    LogMissingRow(ID, "answering not owned");
    return false;
  }
  engine::PrefStore& store = engine::Prefs();
  if (!store.HasKey(row->key)) return false;
  const std::optional<std::string> text = SystemSafety::StringDecryptByDES(store.GetString(row->key));
  // Tests that deciphering worked before comparing. A skin seeded with the text "0" deciphers
  // properly but is not the marker, so it reads as not owned.
  return text && *text == HAS_BALL;
}

int PropUtil::getPropCount(int id) {
  TryInitialize();
  if (IsBallSkin(id)) return HasBall(id) ? 1 : 0;
  return ReadCounter(id, 0);
}

int PropUtil::Get_Ball() {
  TryInitialize();
  return ReadCounter(ID_BALL, 10);
}
// Answers false because nothing was stored.
bool PropUtil::Set_Ball(int) { return false; }

int PropUtil::Get_Shield() {
  TryInitialize();
  return ReadCounter(ID_SHIELD, 3);
}
// Like the other setters, takes the new total and not a change: with 4 shields, Set_Shield(3)
// spends one, and Set_Shield(-1) is refused.
bool PropUtil::Set_Shield(int value) { return WriteCounter(ID_SHIELD, value, true); }

int PropUtil::Get_YaoShi() {
  TryInitialize();
  return ReadCounter(ID_KEY, 0);
}
bool PropUtil::Set_YaoShi(int value) {
  const engine::PrefBatch together(engine::Prefs());
  ReportKeyGain();
  return WriteCounter(ID_KEY, value, true);
}

int PropUtil::Get_Fuhuo() {
  TryInitialize();
  return ReadCounter(ID_FUHUO, 0);
}
bool PropUtil::Set_Fuhuo(int value) { return WriteCounter(ID_FUHUO, value, true); }

int PropUtil::Get_Diamond() {
  TryInitialize();
  return ReadCounter(ID_DIAMOND, 0);
}
bool PropUtil::Set_Diamond(int value) { return WriteCounter(ID_DIAMOND, value, true); }

int PropUtil::Unlimited_Revive() {
  TryInitialize();
  return ReadCounter(ID_UNLIMITED_REVIVE_FOR_TWO_HOURS, 0);
}
bool PropUtil::Unlimited_Revive(int value) { return WriteCounter(ID_UNLIMITED_REVIVE_FOR_TWO_HOURS, value, true); }

int PropUtil::Unlimited_Revive_24h() {
  TryInitialize();
  return ReadCounter(ID_UNLIMITED_REVIVE_FOR_24_HOURS, 0);
}
bool PropUtil::Unlimited_Revive_24h(int value) { return WriteCounter(ID_UNLIMITED_REVIVE_FOR_24_HOURS, value, true); }

int PropUtil::Unlimited_Ball_24h() {
  TryInitialize();
  return ReadCounter(ID_UNLIMITED_BALL_FOR_24_HOURS, 0);
}
// The only method here that stores a new number for this prop after seeding, since addProp returns
// early for its id.
bool PropUtil::Unlimited_Ball_24h(int value) { return WriteCounter(ID_UNLIMITED_BALL_FOR_24_HOURS, value, true); }

int PropUtil::Get_Fragment() {
  TryInitialize();
  return ReadCounter(ID_FRAGMENT, 0);
}
bool PropUtil::Set_Fragment(int value) { return WriteCounter(ID_FRAGMENT, value, true); }

// This prop has no setter of its own; its count grows through addProp.
int PropUtil::Get_Collect_Fragment() {
  TryInitialize();
  return ReadCounter(ID_COLLECT_FRAGMENT, 0);
}

int PropUtil::Super_Heart() {
  TryInitialize();
  return ReadCounter(ID_SUPER_HEART, 0);
}
// Passes false for the announcement, so listeners hear nothing of this change, whereas addProp for
// the same id does announce it.
bool PropUtil::Super_Heart(int value) {
  TryInitialize();
  return WriteCounter(ID_SUPER_HEART, value, false);
}
// Has no matching getter; getPropCount with the same id reads the value back.
bool PropUtil::Revive_Privilege(int value) {
  TryInitialize();
  return WriteCounter(ID_REVIVE_PRIVILEGE_FOR_14_DAYS, value, false);
}
int PropUtil::Role_Fragment() {
  TryInitialize();
  return ReadCounter(ID_ROLE_FRAG, 0);
}
bool PropUtil::Role_Fragment(int value) {
  TryInitialize();
  return WriteCounter(ID_ROLE_FRAG, value, false);
}
int PropUtil::Level_Fragment() {
  TryInitialize();
  return ReadCounter(ID_LEVEL_FRAG, 0);
}
bool PropUtil::Level_Fragment(int value) {
  TryInitialize();
  return WriteCounter(ID_LEVEL_FRAG, value, false);
}

// Answers 0 both for a stored 0 and for an absent or unreadable entry, so callers cannot tell
// these apart.
int PropUtil::health() { return ReadEnciphered(healthKey).value_or(0); }

bool PropUtil::health(int value) {
  if (value < 0) {
    Debuger::LogErrorFormat("PropUtil: ERROR: refused to set health to {0}; health never goes below 0", value);
    return false;
  }
  // The health, its restore time and what the listeners store are committed together.
  const engine::PrefBatch together(engine::Prefs());
  if (!WriteEnciphered(healthKey, save_format::IntText(value))) return false;
  // Negative values were refused above, so this means exactly 0. Storing 0 at 14:30:00 sets the
  // restore time to 15:30:00, and storing 0 again later moves it forward.
  if (value < 1) {
    const DateTime restore = DateTimeTool::NowTime() + std::chrono::hours(1);
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME,
                                   DateTimeTool::DateTimeToString(restore, "yyyy-MM-dd HH:mm:ss"));
  }
  Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_HEALTH_CHANGE));
  return true;
}
