/*
 * Turns the collectible layouts into shared records and runs them through one attempt at a level.
 * CollectDataManager::Init has to come first: it parses the asset and fills the static map
 * m_CollectDatas, marking the positions whose stored flags say taken. CreateCollectObject then
 * picks records by the level's stage and spawns an object for each, IsEatCollect and EatCollect
 * mark them as the ball meets them, and SaveCollectData writes the flags back. The lists hold
 * shared pointers, so a mark made on the run's list is also seen in the map that the save reads.
 */
#include "run/collect_managers.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/core/debuger.h"
#include "app/core/event_system.h"
#include "app/core/singleton.h"
#include "app/core/whole_number.h"
#include "ball/archiving_manager.h"
#include "ball/ball.h"
#include "ball/level_position_lists.h"
#include "ball/particle_manager.h"
#include "bridges/resources_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "run/game_manager.h"
#include "save/encode_config.h"
#include "save/records/user_settings.h"

namespace User::Collect {

namespace {

// FromJson and ToJson both take the position key from here, so a table that is written out can be
// read back.
const level_positions::Format kCollectibles{
    "m_CollectPosition",
    engine::Vector3(0.0f, 0.0f, 0.0f),
    "the collectible layouts are not an object with an \"m_datas\" list",
    "level {0}: position {1} is not an object",
    "level {0}: position {1} is not three finite numbers within {2}",
};

// Splits at commas and takes a piece as true only if it is exactly "1": "1,0,1" gives true, false,
// true, and "1," gives true, false because the piece after the last comma counts as well. An empty
// text gives no flags, not one false flag, which matters to the size comparison in
// GetAllCollectData.
std::vector<bool> ParseFlags(std::string_view text) {
  std::vector<bool> flags;
  if (text.empty()) return flags;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    flags.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start) == "1");
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return flags;
}

// The collectible's track position: the checkpoints' map conversion, at the height of a rolling ball.
engine::Vector3 TrackPosition(int level, const engine::Vector3& mapPosition) {
  // The level is needed because the map conversion depends on it; whatever height it yields is
  // replaced below.
  engine::Vector3 p = ArchivingManager::ToTrackPosition(level, mapPosition);
  p.z = -0.5f;
  return p;
}

// The list must not be empty: size() - 1 would wrap around to a huge upper bound. The four level
// lists used here all have entries.
int Draw(std::mt19937& random, const std::vector<int>& from) {
  std::uniform_int_distribution<size_t> pick(0, from.size() - 1);
  return from[pick(random)];
}

}  // namespace

// ---- The layouts ----

std::optional<CollectDataTable> CollectDataTable::FromJson(const nlohmann::json& document, std::string* error) {
  // Only a failure here rejects the whole document. Problems with single entries, or with the
  // number below, are collected in the table and leave the rest usable.
  std::optional<level_positions::Lists> lists = level_positions::Read(document, kCollectibles, error);
  if (!lists) return std::nullopt;
  CollectDataTable table;
  if (document.contains("m_Number")) {
    const nlohmann::json& number = document["m_Number"];
    if (number.is_string()) {
      table.m_Number = number.get<std::string>();
    } else {
      table.problems.push_back("\"m_Number\" is not a text; the layouts have no activity number");
    }
  }
  // The reader's problems are added behind any problem with the number, so both kinds reach the
  // caller in one list.
  table.problems.insert(table.problems.end(), lists->problems.begin(), lists->problems.end());
  for (const level_positions::LevelList& list : lists->levels) {
    LevelData& data = table.m_datas.emplace_back();
    data.m_levelNumber = list.level;
    for (const engine::Vector3& position : list.positions) data.m_nodes.push_back({position});
  }
  return table;
}

// Either step can fail, the parse or the reading of the layout, and both report through the same
// error text.
std::optional<CollectDataTable> CollectDataTable::FromText(std::string_view text, std::string* error) {
  const std::optional<nlohmann::json> document = engine::Template::ReadJson(text, error);
  if (!document) return std::nullopt;
  return FromJson(*document, error);
}

// Regroups the nodes into the reader's own list type so that its writer can produce the levels.
// The problems list is not written.
nlohmann::json CollectDataTable::ToJson() const {
  std::vector<level_positions::LevelList> levels;
  for (const LevelData& data : m_datas) {
    level_positions::LevelList& list = levels.emplace_back();
    list.level = data.m_levelNumber;
    for (const auto& node : data.m_nodes) list.positions.push_back(node.m_CollectPosition);
  }
  return {{"m_Number", m_Number}, {"m_datas", level_positions::Write(levels, kCollectibles.positionKey)}};
}

// ---- One collectible ----

void CollectData::CopyTo(CollectData* other) const {
  if (!other) return;
  // mIndex is not copied; the target keeps its own.
  other->m_position = m_position;
  other->mRowNumber = mRowNumber;
  other->mIsEat = mIsEat;
}

std::string CollectData::ToString() const {
  // The class's full name, then the record.
  std::string text = "User.Collect.";
  text += "CollectData{ m_position=";
  text += fmt::format("({0}, {1}, {2})", m_position.x, m_position.y, m_position.z);
  text += ",m_rowNumber=" + std::to_string(mRowNumber);
  text += ",m_IsEat=";
  text += mIsEat ? "True" : "False";
  text += " }";
  return text;
}

// ---- The layouts and the stored flags ----

CollectDataManager& CollectDataManager::GetInstance() {
  static CollectDataManager instance;
  return instance;
}

std::string CollectDataManager::StageKey(int level) {
  return EncodeConfig::KeyName(EncodeConfig::Key::KEY_COLLECT_DATA_Level_, level);
}

std::string CollectDataManager::TakenKey(int level) { return fmt::format("KEY_COLLECT_TAKEN_Level_{0}", level); }

// The order counts: the table is parsed first, because GetAllCollectData needs its activity number
// before it may use any stored flag.
void CollectDataManager::Init() {
  if (m_CollectDatas) m_CollectDatas->clear();
  if (m_scriptable) return;
  auto& resources = engine::Resources::Instance();
  // An absent asset passes without a log line, while one that is present but has no usable layout
  // is logged below. In both cases m_scriptable stays empty.
  const auto asset = resources.Exists(m_TablePath) ? resources.Load<engine::DataAsset>(m_TablePath) : nullptr;
  if (asset) {
    std::string error;
    m_scriptable = CollectDataTable::FromJson(asset->Data(), &error);
    if (!m_scriptable) Debuger::LogError(fmt::format("CLCT: ERROR: {0} ({1}); no level has collectibles", error, m_TablePath));
  }
  // Without a table the map is made but holds no level, so later lookups find nothing, and the
  // stored keys are left alone.
  m_CollectDatas = std::make_unique<std::map<int, CollectList>>(GetAllCollectData(m_scriptable ? &*m_scriptable : nullptr));
}

// Builds the records of every listed level from the layout and the stored flags. A changed
// activity number first clears the stored progress, and it must do so before the loop over the
// levels reads the flags, or collectibles of the previous activity would show up as taken.
std::map<int, CollectList> CollectDataManager::GetAllCollectData(const CollectDataTable* table) {
  std::map<int, CollectList> all;
  if (!table) return all;
  const std::string seen = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_COLLECT_DATA_NUMBER, "");
  if (table->m_Number != seen) {
    for (int level = 1; level <= kLevelCount; ++level) {
      // Both keys are reset, since RecordEatCollect falls back to the stage key when the taken key
      // is empty and would find an older comma list there.
      EncodeConfig::setConfig(StageKey(level), "0");
      EncodeConfig::setConfig(TakenKey(level), "");
    }
    // Stored after the loop, so the new number is not on record before the resets it stands for
    // have been made.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_COLLECT_DATA_NUMBER, table->m_Number);
  }
  for (const LevelData& data : table->m_datas) {
    const std::vector<bool> flags = RecordEatCollect(data.m_levelNumber);
    // Flags belong to positions by index alone, so they are used only if the counts agree. Three
    // stored flags for a level that now lists five positions are dropped, and all five start as
    // not taken.
    const bool fits = flags.size() == data.m_nodes.size();
    CollectList list;
    list.reserve(data.m_nodes.size());
    for (size_t i = 0; i < data.m_nodes.size(); ++i) {
      auto record = std::make_shared<CollectData>();
      record->m_position = TrackPosition(data.m_levelNumber, data.m_nodes[i].m_CollectPosition);
      record->mIsEat = fits && flags[i];
      list.push_back(std::move(record));
    }
    // If the table lists a level twice, the later entry replaces the earlier one.
    all[data.m_levelNumber] = std::move(list);
  }
  return all;
}

// An empty result means no flags are known, which GetAllCollectData treats as nothing taken.
std::vector<bool> CollectDataManager::RecordEatCollect(int level) {
  const std::string taken = EncodeConfig::getConfig(TakenKey(level), "");
  if (!taken.empty()) return ParseFlags(taken);
  // An older store kept the flags under the stage key.
  const std::string old = EncodeConfig::getConfig(StageKey(level), "");
  // The comma tells an old flag list from a stage number: "1,0" is read as flags, while "12" is a
  // stage and gives none.
  if (old.find(',') != std::string::npos) return ParseFlags(old);
  return {};
}

// The returned pointers are those in the map, not copies, which is what carries a pick-up through
// to SaveCollectData.
CollectList CollectDataManager::GetCollectDatasByLevelNumber(int levelNumber) const {
  CollectList picked;
  if (!m_CollectDatas) return picked;
  const auto it = m_CollectDatas->find(levelNumber);
  if (it == m_CollectDatas->end()) return picked;
  for (int k : GetRandomThreeNumber(levelNumber)) {
    // Picks count from 1 and can exceed the layout, so the result may hold fewer than three. With
    // five positions and the picks 1, 2 and 9, the 9 is dropped and two records come back.
    if (k >= 1 && k <= static_cast<int>(it->second.size())) picked.push_back(it->second[static_cast<size_t>(k - 1)]);
  }
  return picked;
}

// Each of the three slots has either a fixed number or a list to draw from. Stage 0 or 1 gives 1,
// 2 and one normal position; stage 2 to 100 gives one easy, one normal and one hard; 101 to 150
// two normal and one hard; above that all three come from mLevelMax.
std::array<int, 3> CollectDataManager::GetRandomThreeNumber(int level) {
  const int stage = CollectPropNumber(level);
  // Seeded from the clock at each call, so two calls for the same level can differ. A run
  // therefore calls once and keeps the result in mLevelCollectData.
  std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::array<const std::vector<int>*, 3> from{};
  std::array<std::optional<int>, 3> fixed{};
  if (stage <= 1) {
    fixed = {1, 2, std::nullopt};
    from = {nullptr, nullptr, &mLevelNormal};
  } else if (stage <= 100) {
    from = {&mLevelEasy, &mLevelNormal, &mLevelHard};
  } else if (stage <= 150) {
    from = {&mLevelNormal, &mLevelNormal, &mLevelHard};
  } else {
    from = {&mLevelMax, &mLevelMax, &mLevelMax};
  }
  std::array<int, 3> picks{};
  for (size_t i = 0; i < 3; ++i) {
    int pick = 0;
    // Draws again while the number equals one of the i earlier picks. This ends only because a
    // list has at least as many different numbers as slots that draw from it, and because no fixed
    // number repeats or lies in the list used beside it; keep that when changing the lists.
    do {
      pick = fixed[i] ? *fixed[i] : Draw(random, *from[i]);
    } while (std::find(picks.begin(), picks.begin() + static_cast<long>(i), pick) != picks.begin() + static_cast<long>(i));
    picks[i] = pick;
  }
  return picks;
}

int CollectDataManager::CollectPropNumber(int level) {
  // An old comma list under this key is no whole number, so it counts as stage 0.
  return WholeNumber::Int(EncodeConfig::getConfig(StageKey(level), "0")).value_or(0);
}

void CollectDataManager::AddCollectPropNumber(int level, int count) {
  EncodeConfig::setConfig(StageKey(level), std::to_string(CollectPropNumber(level) + count));
}

void CollectDataManager::UnLoadArchivingDatas() {
  // Records that a run still holds in its own list outlive the map, as the pointers are shared.
  if (m_CollectDatas) m_CollectDatas->clear();
  m_CollectDatas.reset();
  ResourcesManager::Unload({m_TablePath});
  ResourcesManager::UnloadUnusedAssets();
}


// ---- The run's collectibles ----

CollectViewManager& CollectViewManager::GetInstance() {
  static CollectViewManager instance;
  return instance;
}

// Prepares the collectibles of a run: picks the records, finds or makes the parent, loads the
// template once, then replaces the previous run's objects.
void CollectViewManager::CreateCollectObject(int levelNumber) {
  if (!RunScreenServices::Current().CollectEventRunning()) return;
  mLevelCollectData = CollectDataManager::GetInstance().GetCollectDatasByLevelNumber(levelNumber);
  engine::GameObject* parent = mParentCollectObject.Get();
  if (!parent) {
    parent = engine::GameObject::Find("ParentCollectObject");
    if (!parent) parent = engine::GameObject::Create("ParentCollectObject");
    mParentCollectObject = parent;
  }
  if (!mCollectObject) {
    auto& resources = engine::Resources::Instance();
    if (resources.Exists(m_CollectObjectPath)) mCollectObject = resources.Load<engine::TemplateAsset>(m_CollectObjectPath);
    if (!mCollectObject) Debuger::LogError(fmt::format("CLCT: ERROR: no collectible template at {0}", m_CollectObjectPath));
  }
  if (!mAllCollectObjects) mAllCollectObjects = std::make_unique<std::vector<engine::Handle<engine::GameObject>>>();
  // A handle whose object is already gone gives null, so only objects that still exist are
  // destroyed.
  for (const auto& object : *mAllCollectObjects) {
    if (engine::GameObject* o = object.Get()) engine::Object::Destroy(o);
  }
  mAllCollectObjects->clear();
  for (const auto& data : mLevelCollectData) {
    engine::InstantiateOptions options;
    options.parent = parent->GetTransform();
    engine::GameObject* object = mCollectObject ? engine::Instantiate(*mCollectObject, options) : nullptr;
    if (object) {
      engine::Transform* t = object->GetTransform();
      // A collectible taken earlier still gets an object, but it is parked far off the track.
      t->SetPosition(data->mIsEat ? engine::Vector3(100000.0f, 0.0f, 0.0f) : data->m_position);
      t->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // Added even when no object was made, so that index i here stays the object of
    // mLevelCollectData[i]; EatCollect relies on that.
    mAllCollectObjects->emplace_back(object);
  }
}

// Compares with the records, not the spawned objects, and returns the first match in list order,
// not the nearest. A record already taken can match too; EatCollect turns it away.
int CollectViewManager::IsEatCollect(float x, float y, float z) const {
  const engine::Vector3 at(x, y, z);
  for (size_t i = 0; i < mLevelCollectData.size(); ++i) {
    if (glm::distance(mLevelCollectData[i]->m_position, at) <= kTakeDistance) return static_cast<int>(i);
  }
  return -1;
}

void CollectViewManager::EatCollect(int index) {
  if (!mAllCollectObjects || index < 0 || index >= static_cast<int>(mLevelCollectData.size())) return;
  CollectData& data = *mLevelCollectData[static_cast<size_t>(index)];
  Ball* ball = RunView::TheBall();
  // A taken record stops here, so effect and sound play once even if the ball stays in range for
  // several calls. Without a ball nothing is marked.
  if (data.mIsEat || !ball) return;
  // The mark is only in memory until SaveCollectData stores it.
  data.mIsEat = true;
  ParticleManager::Detonate(PrefabName::Particles_PickupCrown);
  if (ball->CrownSound && UserSettings::IsSoundOn() && !RunView::DisableSounds()) ball->CrownSound->Play();
  if (index < static_cast<int>(mAllCollectObjects->size())) {
    if (engine::GameObject* object = (*mAllCollectObjects)[static_cast<size_t>(index)].Get()) object->SetActive(false);
  }
}

void CollectViewManager::SaveCollectData(int level) {
  if (!RunScreenServices::Current().CollectEventRunning() || mLevelCollectData.empty()) return;
  int count = 0;
  // Counts the run's picked records only, whereas the text below covers the whole level.
  for (const auto& data : mLevelCollectData) count += data->mIsEat ? 1 : 0;
  // Every position of the level keeps its flag, so a later start-up finds them again.
  std::string text;
  const auto& all = CollectDataManager::m_CollectDatas;
  if (all) {
    const auto it = all->find(level);
    if (it != all->end()) {
      // One digit per position in layout order, for example "0,1,0" when only the second of three
      // is taken. ParseFlags reads this format back.
      for (size_t i = 0; i < it->second.size(); ++i) text += (i ? "," : "") + std::string(it->second[i]->mIsEat ? "1" : "0");
    }
  }
  EncodeConfig::setConfig(CollectDataManager::TakenKey(level), text);
  Singleton<EventSystem>::GetSingleton().DispatchEvent(LocalMessageType::CC_COLLECT_DATA, count);
}

void CollectViewManager::UnloadResource() {
  if (mAllCollectObjects) {
    for (const auto& object : *mAllCollectObjects) {
      if (engine::GameObject* o = object.Get()) engine::Object::Destroy(o);
    }
    // With the vector gone, EatCollect does nothing until CreateCollectObject makes a new one.
    mAllCollectObjects.reset();
  }
  ResourcesManager::Unload({"Base/World/Explosions/archivingGameobject"});
  ResourcesManager::UnloadUnusedAssets();
}


}  // namespace User::Collect
