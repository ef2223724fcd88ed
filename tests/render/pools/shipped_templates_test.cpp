// The shipped templates and lists: every name has a path and a template, the lists name no type without
// a registry group, the construction's keys have pools of their own type, and every child and clip the tile
// display, the rig binding and the animation routines look up is where they look.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/animation.h"
#include "engine/render/render_components.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/templates/instantiate.h"
#include "render/pools/buffer_manager.h"
#include "run/game_manager.h"
#include "support/log_capture.h"
#include "track/tile.h"
#include "support/process_reset.h"

namespace {

// Runs against the shipped package folder instead of a small written one, so a failure here points
// at the data or at the names in the code that refer to it.
class ShippedTemplatesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    engine::RegisterRenderComponents();
    auto& resources = engine::Resources::Instance();
    // The resource folder is shared by the whole process, so the old one is kept and put back
    // after the suite for the tests that follow.
    s_previous = resources.Folder(engine::ResourceRoot::Package);
    resources.SetFolder(engine::ResourceRoot::Package, TR_PACKAGE_DIR);
  }
  static void TearDownTestSuite() { engine::Resources::Instance().SetFolder(engine::ResourceRoot::Package, s_previous); }
  void SetUp() override {
    m_scene = std::make_unique<engine::Scene>("Shipped");
    engine::Scene::SetActive(m_scene.get());
    // The pools' state is static, so whatever an earlier test left is dropped before the shipped
    // paths are loaded.
    ProcessReset::Forget<BufferManager>();
    BufferManager::LoadPrefabPathsOnLoad();
  }
  void TearDown() override {
    // The pools are forgotten while the scene still exists, since their copies may live in it;
    // only then is the scene destroyed and deactivated.
    ProcessReset::Forget<BufferManager>();
    GameManager::Record().worldNumStored.reset();
    m_scene.reset();
    engine::Scene::SetActive(nullptr);
  }
  static inline std::filesystem::path s_previous;
  std::unique_ptr<engine::Scene> m_scene;
};

TEST_F(ShippedTemplatesTest, EveryNameButNullHasAPathAndATemplate) {
  testing_support::LogCapture log;
  // Null serves as the end mark: the loop relies on the names being numbered from 0 without gaps
  // and on Null coming after all of them.
  for (int v = 0; v < static_cast<int>(PrefabName::Null); ++v) {
    const auto name = static_cast<PrefabName>(v);
    ASSERT_TRUE(BufferManager::prefabPathsOnLoad.contains(name)) << prefab_names::Name(name);
    EXPECT_NE(BufferManager::GetRrefabByEnum(name), nullptr) << prefab_names::Name(name);
    if (BufferManager::IsNewerTemplate(name)) {
      // The assertion above has already shown that the name has an entry, so the index reads a
      // loaded path.
      EXPECT_TRUE(BufferManager::prefabPathsOnLoad[name].starts_with("Level")) << prefab_names::Name(name);
    }
  }
  EXPECT_FALSE(BufferManager::prefabPathsOnLoad.contains(PrefabName::Null));
  EXPECT_EQ(BufferManager::prefabPathsOnLoad[PrefabName::EnemyPoker1], "Level23/Enemies/173_Level23Poker1");
  // The capture has been open since before the loop, so a pool message logged while any template
  // was loaded fails the test here.
  EXPECT_FALSE(log.Contains("BFMN:"));
}

TEST_F(ShippedTemplatesTest, EveryListMakesItsPoolsWithoutSpeedOrNullAndEveryTemplateIsListed) {
  std::set<PrefabName> listed;
  testing_support::LogCapture log;
  // Set 0 is the core list and the others are the world lists. Their names are gathered into one
  // set, so a template needs to be listed only once in any of them.
  for (int set = 0; set <= 53; ++set) {
    SCOPED_TRACE(set);
    for (const auto& [name, type] : BufferManager::GetPrefabNameByLevelOnLoad(set)) {
      EXPECT_NE(type, PrefabType::Speed);
      EXPECT_NE(type, PrefabType::Null);
      listed.insert(name);
    }
  }
  EXPECT_FALSE(log.Contains("BFMN:"));
  for (int v = 0; v < static_cast<int>(PrefabName::Null); ++v) {
    const auto name = static_cast<PrefabName>(v);
    // These three names are not expected in any pool list; every other name below Null must have
    // been gathered above.
    if (name == PrefabName::Speed || name == PrefabName::RootDebug || name == PrefabName::DebugText) continue;
    EXPECT_TRUE(listed.contains(name)) << prefab_names::Name(name) << " is in no pool list";
  }
}

TEST_F(ShippedTemplatesTest, TheKeysTheGameLendsHavePoolsOfExactlyTheirType) {
  BufferManager::LoadPrefabByLevel(0);
  // The world is stored before the merge, so that the merged pools can include those of world 1,
  // whose dangers and mover are among the keys below.
  GameManager::Record().worldNumStored = 1;
  BufferManager::mergeBuffers();
  std::vector<PrefabID> keys = {{PrefabType::Root, PrefabName::Root},         {PrefabType::General, PrefabName::Ball},
                                {PrefabType::General, PrefabName::Portal},    {PrefabType::General, PrefabName::Holder},
                                {PrefabType::General, PrefabName::FinishLine}, {PrefabType::General, PrefabName::Sound},
                                {PrefabType::General, PrefabName::GIFT_08},   {PrefabType::Pickup, PrefabName::PickupText},
                                {PrefabType::Pickup, PrefabName::PickupBig},  {PrefabType::Pickup, PrefabName::PickupStar},
                                {PrefabType::Jump, PrefabName::Normal},       {PrefabType::Jump, PrefabName::Super},
                                {PrefabType::Jump, PrefabName::MoveJumpLeft}, {PrefabType::Jump, PrefabName::MoveJumpRight},
                                {PrefabType::Particles, PrefabName::Particles_PickupBig},
                                {PrefabType::Particles, PrefabName::Particles_PickupStar},
                                // world 1's dangers and mover
                                {PrefabType::Enemy, PrefabName::Riser},       {PrefabType::Enemy, PrefabName::TreeTall},
                                {PrefabType::Arrow, PrefabName::ArrowMoverAuto}};
  // Adds every ground tile by its number, which relies on the ground names filling the values from
  // 0 up to TileLv10.
  for (int v = 0; v <= static_cast<int>(PrefabName::TileLv10); ++v) keys.emplace_back(PrefabType::Ground, static_cast<PrefabName>(v));
  for (const PrefabID& key : keys) {
    // The lookup goes by name alone, so it would also find a pool listed under another type.
    // Comparing the whole key below catches that: Riser listed as anything but Enemy fails.
    const auto* pool = BufferManager::geoBuffers().Find(key.prefabName);
    ASSERT_NE(pool, nullptr) << key.ToString();
    EXPECT_EQ(pool->Type(), key);
  }
}

// What a part of the game looks up in a copy: a child path, and optionally a clip on it.
struct Lookup {
  std::string path;
  // Left empty when only the child matters; ExpectLookups then skips the animation checks.
  std::string clip;
};

// The dangers, movers, beans and triggers: every name from the first danger on but the core objects, the
// ground and jump pieces, scenery and effects among them.
bool IsRigged(PrefabName name) {
  const int v = static_cast<int>(name);
  const std::string text(prefab_names::Name(name));
  // The bounds are raw enum values: 17, 69 and 119 are in, 16, 70 and 118 are out. Adding or
  // reordering names in PrefabName can move a template in or out of this check without any error,
  // so look at these numbers after such a change.
  const bool dangerRange = (v >= 17 && v <= 69) || v >= 119;
  // Takes out the names that lie inside those ranges but carry no rig. The comparisons are
  // case-sensitive, so "midground" and "Particles" must match the spelling of the enum names.
  const bool other = text.starts_with("Particles") || text.starts_with("midground") || text.starts_with("GroundTile") ||
                     text.starts_with("MoveJump") || text == "Fireworks" || text == "GIFT_08" || text == "BeanLv34Jump1Tile";
  return dangerRange && !other;
}

// A path as the rig binding seeks it: its first name among all the copy's descendants (a group may hang in
// an upright frame of its own), the rest below it.
engine::Transform* Sought(engine::Transform* copy, const std::string& path) {
  // A breadth-first queue that starts with the copy itself, so the match nearest the root wins.
  // The whole path must resolve from one node: an "anim" without the wanted child is passed over
  // and the search goes on deeper.
  std::vector<engine::Transform*> open{copy};
  while (!open.empty()) {
    engine::Transform* t = open.front();
    open.erase(open.begin());
    if (engine::Transform* found = t->Find(path)) return found;
    for (int i = 0; i < t->ChildCount(); ++i) open.push_back(t->GetChild(i));
  }
  return nullptr;
}

// The dangers that grow out of the track: their rigs take every "part..." below the addition as a part to
// raise, so these templates carry nothing else by that prefix.
bool IsRising(const std::string& name) {
  // Matched by exact, case-sensitive name, and the spellings vary: "Lv11TreeSmall" but
  // "LV11TreeTall". A new rising danger has to be added here, or it is held to a different set of
  // lookups.
  static const std::set<std::string> names = {
      "Riser", "Lv10Riser", "LV14EnemyRiser", "Lv15Riser", "TreeSmall1", "TreeSmall2", "Lv8TreeSmall1", "Lv8TreeSmall2",
      "Them14TreeSmall1", "Them14TreeSmall2", "Lv11TreeSmall", "TreeTall", "Lv8TreeTall", "Them14TreeTall", "LV11TreeTall",
      "Lv15Talltree", "EnemyLv34Tree2", "LV14EnemyBuilding", "EnemyLv32LongColumnSlider", "Tower", "Building", "TreePalm",
      "TreePalmAlt", "Pillar", "Lv8Pillar", "Lv9Pillar", "Lv10Pillar", "Lv37Pillar", "PillarLaser", "Lv9PillarLaser",
      "Lv10PillarLaser", "Lv11EnemyPillarLaser"};
  return names.contains(name);
}

// The dangers whose templates carry a rig of their own: what their binding and routines look up. Their
// "part" children are all ones the routines move, so they carry no other.
const std::vector<Lookup>* OwnRig(const std::string& name) {
  using L = std::vector<Lookup>;
  // The lists are static because the function returns a pointer to one of them; a local list would
  // be gone by the time the caller reads it.
  static const L crusher = {{"anim"}, {"altAnim"}, {"shadow"}, {"part1"}, {"part4"}, {"sound"}, {"altSound"},
                            {"state01"}, {"state02"}};
  static const L pyramid = {{"anim"}, {"anim/altAnim"}, {"anim/altAnim/part1"}, {"part2"}, {"part3"}, {"shadow"},
                            {"sound"}, {"altSound"}};
  static const L hammer = {{"anim"}, {"base"}, {"sound"}, {"altSound"}};
  static const L slasher = {{"anim"}, {"anim/altAnim"}, {"base"}, {"sound"}, {"altSound"}};
  static const L laser = {{"anim"}, {"altAnim"}, {"anim/fin1/part1"}, {"anim/fin2/part2"}, {"base"}, {"sound"},
                          {"altSound"}, {"state01"}, {"state02"}};
  static const L spotlight = {{"anim"}, {"state01"}};
  static const L tesla = {{"anim"}, {"anim/tesla_tower"}, {"anim/radio_pulse/pulse"}, {"altAnim/coil0"},
                          {"altAnim/coil1"}, {"altAnim/coil2"}, {"base"}, {"sound"}, {"altSound"}};
  static const L floater = {{"anim"}, {"shadow"}, {"shadowAlt"}, {"part1"}, {"part2"}, {"sound"}};
  static const L radio = {{"RadioPulse/Particle System"}, {"sound"}};
  static const L switcher = {{"switcher/anim"}, {"sound"}};
  // Variants of a danger share one list by pointer, so changing a list changes what is asked of
  // each name mapped to it. PyramidSmall, PyramidMid and PyramidBig, for instance, all use
  // pyramid.
  static const std::map<std::string, const L*> rigs = {
      {"Crusher", &crusher},     {"Lv10Crusher", &crusher},   {"PyramidSmall", &pyramid},   {"PyramidMid", &pyramid},
      {"PyramidBig", &pyramid},  {"Pounder", &hammer},        {"Slasher", &slasher},        {"Lv15Slasher", &slasher},
      {"BinaryMini", &slasher},  {"Laser", &laser},           {"LV17Laser", &laser},        {"FloodLaser", &laser},
      {"Spotlight", &spotlight}, {"FloodLight", &spotlight},  {"TeslaTower", &tesla},       {"Floater", &floater},
      {"LV9_Floater", &floater}, {"RadioTower", &radio},      {"LV14RadioTower", &radio},   {"Switcher", &switcher},
      {"Lv8Switcher", &switcher}, {"Lv9Switcher", &switcher}};
  // Null means that the danger has no rig of its own, and the caller then goes on to its next kind
  // of template.
  const auto found = rigs.find(name);
  return found == rigs.end() ? nullptr : found->second;
}

void ExpectOnlyNumberedParts(engine::Transform* copy) {
  // The order of this walk does not matter, because it judges each node by its name alone and
  // visits the whole tree.
  std::vector<engine::Transform*> open{copy};
  while (!open.empty()) {
    engine::Transform* t = open.back();
    open.pop_back();
    const std::string& n = t->GetGameObject()->Name();
    if (n.starts_with("part")) {
      // At least one digit must follow the prefix and nothing else may: "part1" and "part12" pass,
      // while "part", "partA" and even "particles" fail.
      EXPECT_TRUE(n.size() > 4 && std::all_of(n.begin() + 4, n.end(), [](char c) { return c >= '0' && c <= '9'; })) << n;
    }
    for (int i = 0; i < t->ChildCount(); ++i) open.push_back(t->GetChild(i));
  }
}

void ExpectLookups(engine::Transform* copy, const std::vector<Lookup>& lookups) {
  for (const Lookup& l : lookups) {
    engine::Transform* found = Sought(copy, l.path);
    // A fatal failure leaves only this function, not the test that called it, so the caller has to
    // ask for it with HasFatalFailure.
    ASSERT_NE(found, nullptr) << l.path;
    if (l.clip.empty()) continue;
    // The clip must sit on the very child that was found; a player on its parent or on a child
    // below does not count.
    auto* player = found->GetGameObject()->GetComponent<engine::Animation>();
    ASSERT_NE(player, nullptr) << l.path;
    EXPECT_NE(player->GetState(l.clip), nullptr) << l.path << " " << l.clip;
  }
}

TEST_F(ShippedTemplatesTest, EveryChildAndClipLookedUpIsWhereItIsSought) {
  BufferManager::LoadPrefabByLevel(0);
  // The full set asked of a danger that carries no rig of its own and does not rise. Each such
  // template must offer all of these children, whichever of them its own routine uses.
  const std::vector<Lookup> addition = {{"anim"}, {"altAnim"}, {"anim/part1"}, {"anim/part2"}, {"anim/part3"}, {"anim/part4"},
                                        {"shadow"}, {"shadowAlt"}, {"sound"}, {"altSound"}, {"Particle"}, {"particles"},
                                        {"nani/part1"}, {"nani/lizi"}, {"nani/part1/50_yantong1002/glow06"},
                                        {"nani/part1/tx_Miss"}, {"nani/part1/qiumen002"}, {"state01/chufa"},
                                        {"state01/level40_anniu"}, {"state01/level_30_fantanban"}, {"state01/tx_button"},
                                        {"state01/tx_chenkpoint_after/lizi"}};
  // Leaves out the lower-case "particles" asked for above: the part check on these templates would
  // reject that name, as it begins with "part". The capitalised "Particle" does not clash.
  const std::vector<Lookup> rising = {{"anim"}, {"altAnim"}, {"part1"}, {"part2"}, {"part3"}, {"part4"}, {"shadow"},
                                      {"shadowAlt"}, {"sound"}, {"altSound"}, {"Particle"}, {"state01"}};
  std::vector<Lookup> clips;
  for (const char* clip : {"anim1", "anim01", "anim2", "anim3", "anim4", "anim5", "anim6", "DownPartOne", "DownPartTwo",
                           "state01", "tesla_tower", "snake", "radio_pulse", "bee", "verticalCannon", "blocksRotate",
                           "enemyTower_UP", "enemyTower_down", "HammerTower", "HammerTower_R", "Box_one_LtoR",
                           "Box_Two_RtoL", "gamepad", "plane", "level_42_xiaochou02", "center_s", "Take 001"}) {
    // Each clip is asked for on both children, so the 27 names make 54 lookups, and a template
    // lacking a clip on either one fails.
    clips.push_back({"anim/part1", clip});
    clips.push_back({"nani/part1", clip});
  }
  struct Family {
    const char* needle;
    std::vector<Lookup> lookups;
  };
  // Extra children for names that contain the needle anywhere, in matching case. They are asked
  // for only in the last branch below, so a name taken by an earlier branch, such as "Laser" with
  // its own rig, is not held to them.
  const std::vector<Family> families = {{"Laser", {{"laser"}, {"beam"}, {"base"}}},
                                        {"Turret", {{"turret_body"}, {"laser"}}},
                                        {"RadioTower", {{"RadioPulse"}}},
                                        {"Tesla", {{"beam"}, {"base"}}},
                                        {"EnemyExtendTile", {{"tx_shensuo"}}}};
  for (int v = 0; v < static_cast<int>(PrefabName::Null); ++v) {
    const auto name = static_cast<PrefabName>(v);
    const std::string text(prefab_names::Name(name));
    auto source = BufferManager::GetRrefabByEnum(name);
    ASSERT_NE(source, nullptr) << text;
    engine::GameObject* copy = engine::Instantiate(*source);
    ASSERT_NE(copy, nullptr) << text;
    SCOPED_TRACE(text);
    // The order of the branches matters, because the first match wins. Crusher or Riser may also
    // fall in the number ranges of IsRigged, so the special rigs and the rising dangers must be
    // tried before that general case.
    if (name == PrefabName::Root) {
      EXPECT_NE(copy->GetComponent<Tile>(), nullptr);
    } else if (name == PrefabName::PickupBig || name == PrefabName::PickupStar || name == PrefabName::pickupCrown) {
      ExpectLookups(copy->GetTransform(), {{"anim"}, {"anim/part1", "anim1"}, {"anim/pickup/crownpart"},
                                           {"anim/pickup/boxpart"}, {"pickup"}, {"shadow"}, {"sound"}, {"altSound"}});
    } else if (name == PrefabName::Sound) {
      ExpectLookups(copy->GetTransform(), {{"sound"}, {"altSound"}});
    } else if (const std::vector<Lookup>* own = OwnRig(text)) {
      ExpectLookups(copy->GetTransform(), *own);
      ExpectOnlyNumberedParts(copy->GetTransform());
    } else if (IsRising(text)) {
      ExpectLookups(copy->GetTransform(), rising);
      ExpectOnlyNumberedParts(copy->GetTransform());
    } else if (text.find("Shinto") != std::string::npos) {
      // A gate: its rig poses the footings "part1" and the gate "part2" below them.
      std::vector<Lookup> gate;
      for (const Lookup& l : addition) {
        // Drops "anim/part2" to "anim/part4" and keeps "anim/part1" along with the entries outside
        // "anim/part". A gate's second part hangs below the first, so it is asked for by its
        // nested path instead.
        if (!l.path.starts_with("anim/part") || l.path == "anim/part1") gate.push_back(l);
      }
      gate.push_back({"anim/part1/part2"});
      ExpectLookups(copy->GetTransform(), gate);
      ExpectLookups(copy->GetTransform(), clips);
    } else if (IsRigged(name)) {
      ExpectLookups(copy->GetTransform(), addition);
      ExpectLookups(copy->GetTransform(), clips);
      for (const Family& family : families) {
        if (text.find(family.needle) != std::string::npos) ExpectLookups(copy->GetTransform(), family.lookups);
      }
    }
    // Removed at once, so that the copies of hundreds of passes do not pile up in the one scene
    // the test uses.
    engine::Object::DestroyImmediate(copy);
    // Ends the test at the first template with a missing child, after its copy has been destroyed;
    // the trace names that template. Wrong part names are not fatal, so they are collected across
    // templates.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
