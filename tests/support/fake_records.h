/*
 * Carries two flows through one object: questions arrive as const virtual calls on the three
 * service interfaces, and announcements arrive as events in HandleEvent(). Both end at a public
 * std::function member, which a test may set or replace at any time, since it is looked up afresh
 * on each call. The installed object is remembered in a single static pointer, so the static
 * Uninstall() can find it without being given an instance. The interfaces and the bus are handed a
 * plain pointer, so the object has to stay alive until Uninstall() has run.
 */
#pragma once
// A stand-in for every part of the game the player records ask (save/records/record_services.h) and for
// every listener of what they announce (save/records/record_events.h): each operation and each announced
// change calls the test's function of the same name when one is set, else gives the interface's own answer.
// Install() puts it in for the three interfaces and on the event bus; Uninstall() puts the interfaces'
// answers back and takes it off the bus.

#include <functional>
#include <string>

#include "app/core/event_object.h"
#include "app/core/event_observer.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "save/records/record_events.h"
#include "save/records/record_services.h"

namespace testing_support {

class FakeRecords final : public RecordRunServices,
                          public RecordScreenServices,
                          public RecordDeviceServices,
                          public EventObserver {
 public:
  // What the records ask.
  std::function<int()> worldNum;
  std::function<int()> ballRowNum;
  std::function<bool()> disableSounds;
  std::function<int()> currentSegmentType;
  std::function<int()> currentSegmentCount;
  std::function<std::string(int)> segmentTypeName;
  std::function<engine::Color(int)> crownBackColor;
  std::function<engine::Color(int)> crownFrontColor;
  std::function<bool()> isSameDay;
  std::function<void()> shakePhone;
  std::function<void(const std::string&, const std::string&)> reportAttribution;
  std::function<void(const std::string&, const std::string&)> logEventTwice;
  std::function<void(const std::string&)> sendPrize;
  std::function<void(const std::string&)> unloadResource;
  // What the records announce.
  std::function<void()> showShield;
  std::function<void()> hideShield;
  std::function<void()> playShieldSound;
  std::function<void(int)> blink;
  std::function<void()> blinkOver;
  std::function<void(bool)> setNotDeath;
  // Both arguments come from one SavesChanged payload: its saves value, then its savesAsInt value.
  std::function<void(float, int)> setSaves;
  std::function<void()> rechargeStarted;
  std::function<void(int)> setBuyDiamondLevelNum;

  // Starting with Uninstall() takes the previously listening object off the bus, be it this one or
  // another, so a repeated Install() does not build on an earlier subscription.
  void Install() {
    Uninstall();
    RecordRunServices::Install(this);
    RecordScreenServices::Install(this);
    RecordDeviceServices::Install(this);
    record_events::ListenToAll(this);
    // Uninstall() has no other way to learn which object to unsubscribe.
    Listening() = this;
  }
  static void Uninstall() {
    RecordRunServices::Install(nullptr);
    RecordScreenServices::Install(nullptr);
    RecordDeviceServices::Install(nullptr);
    // The pointer is null before the first Install() and after an Uninstall(), so calling this
    // with nothing installed skips the bus. The unsubscribing has to come before the pointer is
    // cleared.
    if (Listening()) Singleton<EventSystem>::GetSingleton().UnSubscribeAll(Listening());
    Listening() = nullptr;
  }

  // The fallback names its base class to bypass virtual dispatch; a plain WorldNum() would call
  // this override again without end. With worldNum set to return 3 the answer is 3.
  int WorldNum() const override { return worldNum ? worldNum() : RecordRunServices::WorldNum(); }
  int BallRowNum() const override { return ballRowNum ? ballRowNum() : RecordRunServices::BallRowNum(); }
  bool DisableSounds() const override { return disableSounds ? disableSounds() : RecordRunServices::DisableSounds(); }
  int CurrentSegmentType() const override {
    return currentSegmentType ? currentSegmentType() : RecordRunServices::CurrentSegmentType();
  }
  int CurrentSegmentCount() const override {
    return currentSegmentCount ? currentSegmentCount() : RecordRunServices::CurrentSegmentCount();
  }
  std::string SegmentTypeName(int type) const override {
    return segmentTypeName ? segmentTypeName(type) : RecordRunServices::SegmentTypeName(type);
  }
  engine::Color CrownBackColor(int level) const override {
    return crownBackColor ? crownBackColor(level) : RecordRunServices::CrownBackColor(level);
  }
  engine::Color CrownFrontColor(int level) const override {
    return crownFrontColor ? crownFrontColor(level) : RecordRunServices::CrownFrontColor(level);
  }
  bool IsSameDay() const override { return isSameDay ? isSameDay() : RecordScreenServices::IsSameDay(); }
  // The operations from here to UnloadResource() return nothing, and with no function set they do
  // nothing at all: the base version is not called.
  void ShakePhone() const override {
    if (shakePhone) shakePhone();
  }
  void ReportAttribution(const std::string& eventName, const std::string& json) const override {
    if (reportAttribution) reportAttribution(eventName, json);
  }
  void LogEventTwice(const std::string& table, const std::string& query) const override {
    if (logEventTwice) logEventTwice(table, query);
  }
  void SendPrize(const std::string& prize) const override {
    if (sendPrize) sendPrize(prize);
  }
  void UnloadResource(const std::string& path) const override {
    if (unloadResource) unloadResource(path);
  }

  // Each test also checks that the function is set before the payload is read, so an event nobody
  // handles is passed over untouched. The payload pointer is dereferenced without a null check, so
  // an event must carry the type named here: a ShieldBlink holding the int 2 ends in blink(2).
  void HandleEvent(const EventObject& e) override {
    using record_events::Is;
    if (Is(e, RecordEvent::ShieldShown) && showShield) showShield();
    if (Is(e, RecordEvent::ShieldHidden) && hideShield) hideShield();
    if (Is(e, RecordEvent::ShieldSounded) && playShieldSound) playShieldSound();
    if (Is(e, RecordEvent::ShieldBlink) && blink) blink(*e.PayloadAs<int>());
    if (Is(e, RecordEvent::ShieldBlinkOver) && blinkOver) blinkOver();
    if (Is(e, RecordEvent::NotDeathChanged) && setNotDeath) setNotDeath(*e.PayloadAs<bool>());
    if (Is(e, RecordEvent::SavesChanged) && setSaves) {
      const SavesShown& saves = *e.PayloadAs<SavesShown>();
      setSaves(saves.saves, saves.savesAsInt);
    }
    if (Is(e, RecordEvent::RechargeStarted) && rechargeStarted) rechargeStarted();
    if (Is(e, RecordEvent::DiamondPriceAsked) && setBuyDiamondLevelNum) setBuyDiamondLevelNum(*e.PayloadAs<int>());
  }

 private:
  // Returns a reference to the pointer itself, so that Install() and Uninstall() can assign
  // through the call.
  static FakeRecords*& Listening() {
    static FakeRecords* listening = nullptr;
    return listening;
  }
};

}  // namespace testing_support
