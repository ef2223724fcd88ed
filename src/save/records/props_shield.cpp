/*
 * Takes one shield from arming to the end of its blink, through static state that all callers
 * share. UseShield or UseShieldFree arms it, TriggerShield fires it, and UpdateProps counts the
 * blink down frame by frame until the state is Over. Once fired, trigger stays set until
 * resetShield runs, so no further shield fires before that call. The stock is kept by PropUtil,
 * the use counters directly in the preference store.
 */
#include "save/records/props_shield.h"

#include <string>

#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "data/local_model_manager.h"
#include "engine/prefs/pref_store.h"
#include "engine/time/time.h"
#include "save/encode_config.h"
#include "save/player_prefences.h"
#include "save/records/prop_util.h"
#include "save/records/record_events.h"
#include "save/records/record_services.h"
#include "save/records/user_settings.h"

namespace {

void Show() { record_events::Announce(RecordEvent::ShieldShown); }

// The world shown first in the world list: the level of the world-list row 1.
int FirstListedWorld() {
  const Levels_LevelAttribute* row =
      Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetElementById(1);
  // World numbers start at 1, so -1 matches none of them and UseShield shows nothing when the row
  // is absent.
  return row ? row->level : -1;
}

}  // namespace

int PropsShield::ShieldLeft() { return PropUtil::Get_Shield(); }

void PropsShield::UseShield() {
  State = ShieldState::Useing;
  if (RecordRunServices::Current().WorldNum() == FirstListedWorld()) Show();
}

void PropsShield::UseShieldFree() {
  // The reset must come first: it clears IsFreeShield and State, which the next two lines set.
  resetShield();
  IsFreeShield = true;
  State = ShieldState::Useing;
  Show();
}

void PropsShield::TriggerShield() {
  if (trigger) return;
  State = ShieldState::Trigger;
  // A free shield leaves the stock alone, yet its use is still counted below.
  if (!IsFreeShield) TakeShield();
  if (UserSettings::IsSoundOn() && !RecordRunServices::Current().DisableSounds()) {
    record_events::Announce(RecordEvent::ShieldSounded);
  }
  RecordDeviceServices::Current().ShakePhone();
  SaveShieldUse();
  trigger = true;
}

void PropsShield::UpdateProps() {
  if (State != ShieldState::Trigger) return;
  // The interval starts at 0, so the first frame blinks at once. At 60 frames a second the changes
  // fall on frames 0, 4, 8 and so on to 28; the eighth wraps from index 6 back to 0.
  if (interval % kFramesPerColour == 0) {
    record_events::Announce(RecordEvent::ShieldBlink, color_index);
    color_index = (color_index + 1) % static_cast<int>(colorSet.size());
  }
  ++interval;
  shieldDuration -= engine::Time::DeltaTime();
  if (shieldDuration <= 0.0f) {
    shieldDuration = 0.0f;
    record_events::Announce(RecordEvent::ShieldBlinkOver);
    record_events::Announce(RecordEvent::ShieldHidden);
    State = ShieldState::Over;
  }
}

void PropsShield::resetShield() {
  shieldDuration = kBlinkSeconds;
  State = ShieldState::None;
  interval = 0;
  color_index = 0;
  trigger = false;
  IsFreeShield = false;
}

void PropsShield::AddShield(int numToAdd) {
  // When Set_Shield answers false, no event goes out.
  if (!PropUtil::Set_Shield(PropUtil::Get_Shield() + numToAdd)) return;
  Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_SHIELD_ADD));
}

void PropsShield::ShieldVideoCallback(bool rewardEarned) {
  const PlayerPrefences::Batch together;  // the shield and the video count
  if (!rewardEarned) return;
  AddShield(1);
  engine::PrefStore& store = engine::Prefs();
  const std::string_view key = EncodeConfig::KeyName(EncodeConfig::Key::key_show_shield_ad_count);
  store.SetInt(key, store.GetInt(key, 0) - 1);
}

void PropsShield::TakeShield() { PropUtil::Set_Shield(PropUtil::Get_Shield() - 1); }

void PropsShield::SaveShieldUse() {
  const std::string key = ShieldKey + std::to_string(RecordRunServices::Current().WorldNum());
  engine::PrefStore& store = engine::Prefs();
  store.SetInt(key, store.GetInt(key, 0) + 1);
}

int PropsShield::GetShieldUse(int num) { return engine::Prefs().GetInt(ShieldKey + std::to_string(num), 0); }
