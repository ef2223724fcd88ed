/*
 * Holds a filtered copy of the world catalogue and answers from it which levels the list shows.
 * CreateDifficulty fills mLevel; GetAllList and GetWorldNodeData read it, so they find nothing
 * until it has run. The highlight is tracked apart from the worlds: its event raises a flag in
 * memory and a count in the stored configuration, and IsCanShow weighs both together with the
 * player data's same-day flag.
 */
#include "ui/home/level_list_data_module.h"

#include <string_view>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/framework/data_module_manager.h"
#include "data/language_manager.h"
#include "data/local_model_manager.h"
#include "save/encode_config.h"
#include "ui/home/player_data_module.h"
#include "util/math/parse_utils.h"

namespace {

// The world count is part of the key, so a new kWorldCount starts a new highlight count at "0".
std::string HighlightKey() {
  return EncodeConfig::KeyName(EncodeConfig::Key::KEY_LEVELLISTLOGINDATA_, LevelListDataModule::kWorldCount);
}

}  // namespace

void LevelListDataModule::SubscribeEvents(EventSystem& eventSystem) {
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, this);
  eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL, this);
}

void LevelListDataModule::HandleEvent(const EventObject& eventObject) {
  if (eventObject.Is(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER)) {
    CreateDifficulty();
  } else if (eventObject.Is(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL)) {
    m_isShowForToday = true;
    SetShowNumberForNewLevel(GetShowNumberForNewLevel() + 1);
  }
}

// Clearing first drops worlds that the current language hides, but it also invalidates the
// pointers GetWorldNodeData handed out earlier.
void LevelListDataModule::CreateDifficulty() {
  mLevel.clear();
  const LanguageType language = Singleton<LanguageManager>::GetSingleton().GetCurrentLanguage();
  const std::size_t count = std::min<std::size_t>(SelectView::m_worlds.size(), kWorldCount);
  for (std::size_t i = 0; i < count; ++i) {
    const SelectView::WorldNode& node = SelectView::m_worlds[i];
    // Under LanguageType::Normal no node is hidden, whatever its m_HideLanguage holds.
    if (language != LanguageType::Normal && node.m_HideLanguage == static_cast<int>(language)) continue;
    mLevel[node.m_levelNumber] = node;
  }
}

// With levels 3 and 12 in mLevel, a row "3-12-99" adds 3 and 12 and drops 99 silently; a piece
// that does not parse is logged and the rest of the row is still read.
std::vector<int> LevelListDataModule::GetAllList() const {
  std::vector<int> levels;
  for (const auto& row : Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelListModelInstance().GetAllElements()) {
    std::string_view text = row->levelNumber;
    while (!text.empty()) {
      const std::size_t dash = text.find('-');
      const std::string_view piece = text.substr(0, dash);
      int level = 0;
      if (ParseUtils::CanParseToInt(piece, &level)) {
        if (mLevel.contains(level)) levels.push_back(level);
      } else {
        Debuger::LogWarningFormat("LLDM: \"{0}\" in row {1} of the level list is no level number; it is skipped", piece,
                                  row->id);
      }
      // The last piece must leave the loop here: npos + 1 wraps to 0, so remove_prefix would take
      // nothing away and the same piece would be read forever.
      if (dash == std::string_view::npos) break;
      text.remove_prefix(dash + 1);
    }
  }
  return levels;
}

const SelectView::WorldNode* LevelListDataModule::GetWorldNodeData(int level) const {
  auto it = mLevel.find(level);
  return it == mLevel.end() ? nullptr : &it->second;
}

int LevelListDataModule::GetShowNumberForNewLevel() const {
  const std::string text = EncodeConfig::getConfig(HighlightKey(), "0");
  int count = 0;
  if (!ParseUtils::CanParseToInt(text, &count)) {
    Debuger::LogWarningFormat("LLDM: the stored highlight count is not a whole number; it reads as {0}", kMaxHighlights);
    return kMaxHighlights;  // a damaged count never shows the highlight again
  }
  return count;
}

void LevelListDataModule::SetShowNumberForNewLevel(int count) { EncodeConfig::setConfig(HighlightKey(), std::to_string(count)); }

// Stored counts 0, 1 and 2 still allow the highlight and 3 ends it; a damaged count reads as 3 and
// so ends it too.
bool LevelListDataModule::IsCanShow() const {
  const auto* player = Singleton<DataModuleManager>::GetSingleton().GetDataModule<PlayerDataModule>(DataNames::PlayerDataModule);
  if ((player && player->m_isSameDay) || m_isShowForToday) return false;
  return GetShowNumberForNewLevel() < kMaxHighlights;
}
