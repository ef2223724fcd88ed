/*
 * Keeps a collection event's progress in EncodeConfig keys: its activity number, start and end
 * times, an on flag and one mark per gift tier. The constructor lets ResetForActivity clear them
 * for another activity before anything else reads them, and Active then switches the event on. The
 * questions read the keys afresh on each call, so they can be static; only the deadline and the
 * last added amount live in the object.
 */
#include "ui/store/present_gift_data_module.h"

#include <algorithm>
#include <chrono>

#include "app/core/event_object.h"
#include "app/core/event_system.h"
#include "app/core/local_message_type.h"
#include "run/collect_managers.h"
#include "save/encode_config.h"
#include "ui/shared/home_shell.h"

namespace {

using Key = EncodeConfig::Key;
using User::Collect::CollectDataManager;

std::string Plain(Key key) { return EncodeConfig::GetConfigUnecode(key, ""); }

}  // namespace

PresentGiftDataModule::PresentGiftDataModule() {
  mDeadLine = DateTimeTool::Make(2018, 2, 28, 23, 59, 59).value_or(DateTime{});
  ResetForActivity(CollectDataManager::GetInstance().GetActivityNumber());
}

// With the stored number equal to the given one, the keys stay as they are. Otherwise the gift
// marks return to "0", so the tiers can be taken again; the collected fragments are not touched
// here.
void PresentGiftDataModule::ResetForActivity(const std::string& number) {
  if (!number.empty() && number == Plain(Key::KEY_COLLECTION_ACTIVITY_FLAG)) return;
  EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_FLAG, number);
  EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_START_TIME, "");
  EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_END_TIME, "");
  for (Key received : {Key::KEY_RECEIVE_LOW_REWARD, Key::KEY_RECEIVE_MEDIUM_REWARD, Key::KEY_RECEIVE_HIGH_REWARD}) {
    EncodeConfig::SetConfigUnecode(received, "0");
  }
  EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_ON, "0");
}

void PresentGiftDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_COLLECT_DATA, this);
}

void PresentGiftDataModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_COLLECT_DATA)) return;
  // Replaces the former amount and does not add to it.
  if (const int* added = eventObject.PayloadAs<int>()) mAddNum = *added;
}

int PresentGiftDataModule::GetFragNum() {
  const std::vector<bool> taken = CollectDataManager::RecordEatCollect(kLevel);
  return static_cast<int>(std::count(taken.begin(), taken.end(), true));
}

// Both times come from one reading of the clock, so the end is exactly 7 * 24 = 168 hours after
// the start. PresentGiftMono::Start parses the end with the same DefaultPattern, so the two must
// change together.
void PresentGiftDataModule::Active() {
  const DateTime now = DateTimeTool::NowTime();
  EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_ACTIVITY_ON, "1");
  EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_START_TIME, DateTimeTool::DateTimeToString(now, DateTimeTool::DefaultPattern));
  EncodeConfig::SetConfigUnecode(Key::KEY_COLLECTION_END_TIME,
                                 DateTimeTool::DateTimeToString(now + std::chrono::hours(24 * kEventDays), DateTimeTool::DefaultPattern));
}

// The marks are compared as text: only "1" means taken.
bool PresentGiftDataModule::HaveLowGift() { return Plain(Key::KEY_RECEIVE_LOW_REWARD) == "1"; }
bool PresentGiftDataModule::HaveMediumGift() { return Plain(Key::KEY_RECEIVE_MEDIUM_REWARD) == "1"; }
bool PresentGiftDataModule::HaveHighGift() { return Plain(Key::KEY_RECEIVE_HIGH_REWARD) == "1"; }

bool PresentGiftDataModule::IsPassDeadline() const { return DateTimeTool::NowTime() > mDeadLine; }

// Once Active has written "1" this answers false, until a reset writes "0" again.
bool PresentGiftDataModule::CanShowEntry() const {
  if (HomeShell::Current().IsNewUser() || IsPassDeadline()) return false;
  return Plain(Key::KEY_COLLECTION_ACTIVITY_ON) != "1";
}
