#include "ui/home/unlock_data_module.h"

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/view_module_manager.h"
#include "app/framework/views_name.h"

std::string_view UnlockDataModule::LockStateName(eLockState state) {
  switch (state) {
    case eLockState::LOCK: return "LOCK";
    case eLockState::UNLOCK: return "UNLOCK";
    case eLockState::VIDEO_TEMPORARY_UNLOCK: return "VIDEO_TEMPORARY_UNLOCK";
    case eLockState::REWARD_TEMPORARY_UNLOCK: return "REWARD_TEMPORARY_UNLOCK";
    case eLockState::UNFIFISH_lEVEL_LOCK: return "UNFIFISH_lEVEL_LOCK";
    case eLockState::TICKETS: return "TICKETS";
    case eLockState::FREE_PLAY_ONCE: return "FREE_PLAY_ONCE";
    case eLockState::ACCUMULATE_BUY: return "ACCUMULATE_BUY";
    case eLockState::VIDEO_BUY: return "VIDEO_BUY";
    case eLockState::VIDEO_TOKENS: return "VIDEO_TOKENS";
  }
  return "";
}

UnlockDataModule::eLockState UnlockDataModule::GetLockState(int level) const {
  if (auto it = m_states.find(level); it != m_states.end()) return it->second;
  return GetPropItem(level) ? eLockState::LOCK : eLockState::UNLOCK;
}

std::optional<UnlockDataModule::UnlockRow> UnlockDataModule::GetPropItem(int level) const {
  if (auto it = m_rows.find(level); it != m_rows.end()) return it->second;
  return std::nullopt;
}

void UnlockDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_UNLOCK_VIEW, this);
}

void UnlockDataModule::HandleEvent(const EventObject& eventObject) {
  if (!eventObject.Is(LocalMessageType::CC_OPEN_UNLOCK_VIEW)) return;
  const int* level = eventObject.PayloadIf<int>();
  if (!level) {
    Debuger::LogError("UNDM: ERROR: CC_OPEN_UNLOCK_VIEW came without a level");
    return;
  }
  m_level = *level;
  Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::UnlockViewModule);
}
