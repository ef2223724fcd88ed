#pragma once
// AudioName: the keys of the run's table of one-shot sounds (RunView::Sounds()), which the tiles play on
// a lent sound object.

#include <array>
#include <string_view>

enum class AudioName : int {
  Jump = 0,
  BallExplode = 1,
  PickupBig = 2,
  Goal = 3,
  Fragile = 4,
  LaserCharge = 5,
  LaserFire = 6,
  Null = 99,
};

namespace audio_names {
// The sounds of the table and their clips' names in the package ("Sounds/<name>").
struct Entry {
  AudioName name;
  std::string_view clip;
};
inline constexpr std::array<Entry, 7> All = {{
    {AudioName::Jump, "Jump"},
    {AudioName::BallExplode, "BallExplode"},
    {AudioName::PickupBig, "PickupBig"},
    {AudioName::Goal, "Goal"},
    {AudioName::Fragile, "Fragile"},
    {AudioName::LaserCharge, "LaserCharge"},
    {AudioName::LaserFire, "LaserFire"},
}};
}  // namespace audio_names
