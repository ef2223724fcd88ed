// The danger kinds' table (tools/tables/danger_kinds.txt, expanded into track/danger_kind_list.h) against
// the code: for every kind, the kind of enemy rule that configures it, the animation kind and template a
// tile of it gets in world 1, the animation routine and the number of neighbour marks of that animation
// kind, and the tile codes that carry it. A kind whose facts differ is reported with its row as the code
// has it, ready to be pasted into the table.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "anim/anim_routes.h"
#include "anim/danger_marks.h"
#include "support/log_capture.h"
#include "track/prefab_name.h"
#include "track/tile_anim_type.h"
#include "track/tile_code_table.h"
#include "track/tile_enemy_rules.h"
#include "track/tile_kill_group.h"
#include "track_fixture.h"

namespace track_test {
namespace {

using D = Tile::DangerType;

struct KindRow {
  const char* kind;
  int value;
  KillGroup group;
  const char* rule;
  const char* setup;
  const char* animation;
  const char* templateName;
  int routine;
  int marks;
  const char* codes;
};

constexpr KindRow kTable[] = {
#define DANGER_KIND(kind, value, group, rule, setup, animation, templateName, routine, marks, codes) \
  {#kind, value, KillGroup::group, #rule, #setup, animation, templateName, routine, marks, codes},
#include "track/danger_kind_list.h"
#undef DANGER_KIND
};

// The codes whose code-table row carries the kind, in code order, as the table writes them.
std::string CodesOf(D danger) {
  std::string codes;
  for (const TileCodeRow& row : tile_codes::Table()) {
    if (row.danger == danger && row.type == Tile::Type::Enemy) {
      codes += (codes.empty() ? "" : ",") + std::to_string(static_cast<int>(row.code));
    }
  }
  return codes;
}

class DangerKindTable : public TrackTest {
 protected:
  // A tile of the kind built as the level constructor builds it from the kind's first code (code 9's
  // attributes with the kind when no code carries it).
  Tile* TileOf(D danger) {
    for (const TileCodeRow& row : tile_codes::Table()) {
      if (row.danger == danger && row.type == Tile::Type::Enemy) {
        return Configure(row.type, danger, static_cast<int>(row.code), row.direction, row.edge, false, row.pickup,
                         row.ground, row.anim);
      }
    }
    return Enemy(danger, 9);
  }
  // The kind's row as the code has it, in the table's own layout. The setup is the table's own: the enemy
  // step reads it from there.
  std::string RowOf(const KindRow& row) {
    const D danger = static_cast<D>(row.value);
    Tile* t = TileOf(danger);
    const std::string anim(t->animType == Tile::AnimType::Null ? "-" : anim_types::Name(t->animType));
    // A tile whose step set no template keeps the default key, the plain tile's.
    const bool hasTemplate = t->HasAddition && !(t->AdditionPrefabID.prefabType == PrefabID().prefabType &&
                                                 t->AdditionPrefabID.prefabName == PrefabID().prefabName);
    const std::string templateName(hasTemplate ? prefab_names::Name(t->AdditionPrefabID.prefabName) : "-");
    const int routine = static_cast<int>(anim_routes::Of(t->animType).routine);
    const int marks = static_cast<int>(danger_marks::Of(t->animType).marks.size());
    const std::string codes = CodesOf(danger);
    const int i = static_cast<int>(danger);
    const KillGroupRow& group = kill_groups::Table()[static_cast<size_t>(i)];
    return fmt::format("{} {} {} {} {} {} {} {} {} {}", danger_types::Name(danger), i,
                       KillGroupName(group.group), enemy_rules::RuleNameFor(danger), SetupText(row), anim,
                       templateName, routine, marks, codes.empty() ? "-" : codes);
  }
  static std::string TableRow(const KindRow& r) {
    return fmt::format("{} {} {} {} {} {} {} {} {} {}", r.kind, r.value, KillGroupName(r.group), r.rule,
                       SetupText(r), *r.animation ? r.animation : "-", *r.templateName ? r.templateName : "-",
                       r.routine, r.marks, *r.codes ? r.codes : "-");
  }
  static std::string SetupText(const KindRow& r) {
    return std::string_view(r.setup) == "Unconfigured" ? "-" : r.setup;
  }
  static std::string KillGroupName(KillGroup group) {
    switch (group) {
#define NAME(g) \
  case KillGroup::g: return #g;
      NAME(Ground) NAME(Always) NAME(SecondFloorUnlessJumping) NAME(SecondFloorRoll) NAME(Tall) NAME(Pillar)
      NAME(Air) NAME(Breakable) NAME(Plain) NAME(SecondFloorJump) NAME(Floater) NAME(Crusher) NAME(Bridge)
      NAME(BreakableTwoFloors) NAME(AirFloaterThatLands) NAME(GoneWhenReached) NAME(Harmless) NAME(OpenableWall)
      NAME(Roller) NAME(RollingFigure) NAME(OpenableDoor) NAME(NotAnEnemy)
#undef NAME
    }
    return "?";
  }
};

TEST_F(DangerKindTable, HoldsEveryKindOnceInValueOrder) {
  ASSERT_EQ(std::size(kTable), static_cast<size_t>(danger_types::Count));
  for (int i = 0; i < danger_types::Count; ++i) {
    EXPECT_EQ(kTable[i].value, i);
    EXPECT_EQ(danger_types::Name(static_cast<D>(i)), kTable[i].kind);
  }
}

TEST_F(DangerKindTable, EachRowSaysWhatTheCodeDoesWithItsKind) {
  // The kinds the enemy step does not know log their error; that is their row's rule.
  testing_support::LogCapture log;
  std::vector<std::string> differing;
  for (const KindRow& row : kTable) {
    const std::string actual = RowOf(row);
    if (actual != TableRow(row)) differing.push_back(actual);
  }
  for (const std::string& row : differing) ADD_FAILURE() << "the code has: " << row;
}

}  // namespace
}  // namespace track_test
