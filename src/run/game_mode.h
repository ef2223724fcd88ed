#pragma once
// GameMode: the names of the game's modes. The run does not read them; they name the modes where the
// menus and reports speak of one. AAAA: an empty scene component that some scene objects carry.

#include "engine/scene/component.h"

class GameMode {
 public:
  static constexpr const char* Normal = "Normal";
  static constexpr const char* IP = "IP";
  static constexpr const char* SmallLvTower = "SmallLvTower";
  static constexpr const char* SmallLv = "SmallLv";
  static constexpr const char* Speed = "Speed";
  static constexpr const char* FourTower = "FourTower";
  static constexpr const char* Smashed = "Smashed";
};

class AAAA : public engine::Component {};
