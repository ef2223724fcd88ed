#pragma once
// Answers the crowns type of a world (track/crown_lottery.h's CrownLevels) as the test says, in place of the
// level table. Answer() installs it; Clear() puts the interface's own answer back: no world has a row.

#include <functional>
#include <optional>
#include <utility>

#include "track/crown_lottery.h"

namespace testing_support {

class FakeCrownLevels final : public CrownLevels {
 public:
  static void Answer(std::function<std::optional<int>(int worldNum)> type) {
    Instance().m_type = std::move(type);
    CrownLevels::Install(&Instance());
  }
  static void Clear() {
    Instance().m_type = {};
    CrownLevels::Reset();
  }
  std::optional<int> LevelCrownsType(int worldNum) const override {
    return m_type ? m_type(worldNum) : std::nullopt;
  }

 private:
  static FakeCrownLevels& Instance() {
    static FakeCrownLevels fake;
    return fake;
  }
  std::function<std::optional<int>(int)> m_type;
};

}  // namespace testing_support
