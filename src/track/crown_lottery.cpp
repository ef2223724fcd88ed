#include "track/crown_lottery.h"

namespace {
// Stands in while no lottery is installed: no world draws its crowns.
class NoLottery : public CrownLottery {
 public:
  bool DrawsCrowns() override { return false; }
  Draw TakeSlot(int& slot) override {
    slot = 0;
    return Draw::Nothing;
  }
};
}  // namespace

CrownLottery& CrownLottery::Current() {
  static NoLottery none;
  return s_current ? *s_current : none;
}
