#pragma once
// The developer's panel of a run, shown while the role-debug switch is on (DebugConfig::RoleDebug): three
// buttons at the top left (immortality on and off, die at once, unlimited checkpoint revives on and off),
// each labelled with what it does now, and below them a red banner naming how a shielded skin last lost
// its shield ("撞死了!!!!!!" for a crash, "掉落!!!!!!" for a fall). It is a widget tree from the template
// "UI/Screens/DebugPanel" under the UI root, made at the run's first screens and refreshed each frame.

#include <string>

#include "engine/scene/handle.h"

namespace engine {
class GameObject;
}

class DebugPanel {
 public:
  static constexpr const char* kTemplatePath = "UI/Screens/DebugPanel";

  // The texts the panel shows for the run's switches.
  static std::string ImmortalLabel(bool notDeath) { return notDeath ? "关闭不死模式" : "打开不死模式"; }
  static std::string ReviveLabel(bool notArchiving) { return notArchiving ? "关闭无限复活" : "打开无限复活"; }
  static std::string Banner(int selector) {
    if (selector == 1) return "撞死了!!!!!!";
    if (selector == 2) return "掉落!!!!!!";
    return {};
  }

  // Makes the panel when the switch is on and it is missing; removes it when the switch is off.
  static void Show();
  static void Refresh();
  static void Remove();
  // The buttons' actions.
  static void ToggleImmortal();
  static void DieNow();
  static void ToggleUnlimitedRevives();

  static inline engine::Handle<engine::GameObject> m_root;
};
