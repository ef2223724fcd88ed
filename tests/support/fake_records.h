#pragma once
// A stand-in for every part of the game the player records ask (save/records/record_services.h): each
// operation calls the test's function of the same name when one is set, else gives the interface's own
// answer. Install() puts it in for all four interfaces; Uninstall() puts the interfaces' answers back.

#include <functional>
#include <string>

#include "save/records/record_services.h"

namespace testing_support {

class FakeRecords final : public RecordRunServices,
                          public RecordShield,
                          public RecordScreenServices,
                          public RecordDeviceServices {
 public:
  std::function<int()> worldNum;
  std::function<int()> ballRowNum;
  std::function<bool()> disableSounds;
  std::function<void(bool)> setNotDeath;
  std::function<void(float, int)> setSaves;
  std::function<void(int)> setBallIndex;
  std::function<void(const engine::Color&)> setBallColor;
  std::function<bool()> qualityIsPour;
  std::function<int()> currentSegmentType;
  std::function<int()> currentSegmentCount;
  std::function<std::string(int)> segmentTypeName;
  std::function<int()> currentBallIndex;
  std::function<engine::Color()> currentBallColor;
  std::function<engine::Color(int)> crownBackColor;
  std::function<engine::Color(int)> crownFrontColor;
  std::function<void()> showShield;
  std::function<void()> hideShield;
  std::function<void()> playShieldSound;
  std::function<bool()> isSameDay;
  std::function<void(int)> setBuyDiamondLevelNum;
  std::function<void(const std::string&)> openView;
  std::function<void()> shakePhone;
  std::function<void(const std::string&, const std::string&)> reportAttribution;
  std::function<void(const std::string&, const std::string&)> logEventTwice;
  std::function<void(const std::string&)> sendPrize;
  std::function<void(const std::string&)> unloadResource;

  void Install() const {
    RecordRunServices::Install(this);
    RecordShield::Install(this);
    RecordScreenServices::Install(this);
    RecordDeviceServices::Install(this);
  }
  static void Uninstall() {
    RecordRunServices::Install(nullptr);
    RecordShield::Install(nullptr);
    RecordScreenServices::Install(nullptr);
    RecordDeviceServices::Install(nullptr);
  }

  int WorldNum() const override { return worldNum ? worldNum() : RecordRunServices::WorldNum(); }
  int BallRowNum() const override { return ballRowNum ? ballRowNum() : RecordRunServices::BallRowNum(); }
  bool DisableSounds() const override { return disableSounds ? disableSounds() : RecordRunServices::DisableSounds(); }
  void SetNotDeath(bool on) const override {
    if (setNotDeath) setNotDeath(on);
  }
  void SetSaves(float saves, int savesAsInt) const override {
    if (setSaves) setSaves(saves, savesAsInt);
  }
  void SetBallIndex(int index) const override {
    if (setBallIndex) setBallIndex(index);
  }
  void SetBallColor(const engine::Color& color) const override {
    if (setBallColor) setBallColor(color);
  }
  bool QualityIsPour() const override { return qualityIsPour ? qualityIsPour() : RecordRunServices::QualityIsPour(); }
  int CurrentSegmentType() const override {
    return currentSegmentType ? currentSegmentType() : RecordRunServices::CurrentSegmentType();
  }
  int CurrentSegmentCount() const override {
    return currentSegmentCount ? currentSegmentCount() : RecordRunServices::CurrentSegmentCount();
  }
  std::string SegmentTypeName(int type) const override {
    return segmentTypeName ? segmentTypeName(type) : RecordRunServices::SegmentTypeName(type);
  }
  int CurrentBallIndex() const override {
    return currentBallIndex ? currentBallIndex() : RecordRunServices::CurrentBallIndex();
  }
  engine::Color CurrentBallColor() const override {
    return currentBallColor ? currentBallColor() : RecordRunServices::CurrentBallColor();
  }
  engine::Color CrownBackColor(int level) const override {
    return crownBackColor ? crownBackColor(level) : RecordRunServices::CrownBackColor(level);
  }
  engine::Color CrownFrontColor(int level) const override {
    return crownFrontColor ? crownFrontColor(level) : RecordRunServices::CrownFrontColor(level);
  }
  void ShowShield() const override {
    if (showShield) showShield();
  }
  void HideShield() const override {
    if (hideShield) hideShield();
  }
  void PlayShieldSound() const override {
    if (playShieldSound) playShieldSound();
  }
  bool IsSameDay() const override { return isSameDay ? isSameDay() : RecordScreenServices::IsSameDay(); }
  void SetBuyDiamondLevelNum(int price) const override {
    if (setBuyDiamondLevelNum) setBuyDiamondLevelNum(price);
  }
  void OpenView(const std::string& name) const override {
    if (openView) openView(name);
  }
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
};

}  // namespace testing_support
