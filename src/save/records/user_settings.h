/*
 * Keeps five on/off switches, each held in one Persistant::Bool that a private accessor returns by
 * reference. The getters, setters and toggles of a switch all go through its accessor, so a value
 * set by one caller is what the next one reads. The Off forms are plain negations and store
 * nothing of their own.
 */
#pragma once
// UserSettings: the player's switches, each a persisted flag that starts on. The recording switch shares
// the key "Recording" with nothing else: the play statistics count recordings under "RecordingCount".

#include "save/persistant.h"

class UserSettings {
 public:
  static bool IsMusicOn() { return music().Get(); }
  static bool IsMusicOff() { return !IsMusicOn(); }
  static bool IsSoundOn() { return sound().Get(); }
  static bool IsSoundOff() { return !IsSoundOn(); }
  static bool AreAlertsOn() { return alerts().Get(); }
  static bool AreAlertsOff() { return !AreAlertsOn(); }
  static bool IsAutoPauseOn() { return autoPause().Get(); }
  static bool IsAutoPauseOff() { return !IsAutoPauseOn(); }
  static bool IsRecordingOn() { return recording().Get(); }
  static bool IsRecordingOff() { return !IsRecordingOn(); }

  static void SetMusicTo(bool on) { music().Set(on); }
  static void SetSoundTo(bool on) { sound().Set(on); }
  static void SetAlertsTo(bool on) { alerts().Set(on); }
  static void SetAutoPauseTo(bool on) { autoPause().Set(on); }
  static void SetRecordingTo(bool on) { recording().Set(on); }

  // A toggle reads the current value and then writes its opposite, so two calls in a row restore
  // the first setting.
  static void ToggleMusic() { SetMusicTo(!IsMusicOn()); }
  static void ToggleSound() { SetSoundTo(!IsSoundOn()); }
  static void ToggleAlerts() { SetAlertsTo(!AreAlertsOn()); }
  static void ToggleAutoPause() { SetAutoPauseTo(!IsAutoPauseOn()); }
  static void ToggleRecording() { SetRecordingTo(!IsRecordingOn()); }

 private:
  // The static inside the function is built on the first call, so a switch can be read during
  // start-up without depending on the order in which other statics are built.
  static Persistant::Bool& music() {
    static Persistant::Bool value("Music", "Settings: Music On/Off", true);
    return value;
  }
  static Persistant::Bool& sound() {
    // The first text is the storage key; renaming it would lose the player's saved choice and
    // bring back the default, on.
    static Persistant::Bool value("Sound Effects", "Settings: Sound Effects On/Off", true);
    return value;
  }
  static Persistant::Bool& alerts() {
    static Persistant::Bool value("Alerts", "Settings: Alerts On/Off", true);
    return value;
  }
  static Persistant::Bool& autoPause() {
    static Persistant::Bool value("Auto-Pause", "Settings: Auto-Pause On/Off", true);
    return value;
  }
  static Persistant::Bool& recording() {
    static Persistant::Bool value("Recording", "Settings: Recording On/Off", true);
    return value;
  }
};
