// Grid cell positions by arrangement, line length and pivot; repositioning on request; smooth moves.

#include "engine/ui/ui_grid.h"

#include <gtest/gtest.h>

#include "engine/templates/property_io.h"
#include "engine/ui/spring_position.h"
#include "ui_fixture.h"

namespace engine_test {
namespace {

using engine::UIGrid;
using engine::UIPivot;
using engine::Vector3;

// Builds small grids and checks where their children land, in what order and when. A layout runs
// either from a direct Reposition call or inside a frame, on start or after a request. It writes
// the same local positions that sorting reads as keys, so tests that edit children by index fetch
// the child list first. The table tests build a new panel for each case and destroy it at the end,
// which takes the grid and its children along.
class UIGridTest : public UITest {
 protected:
  // Each child's z is its index. A layout leaves z alone, so the z in a result tells which child
  // took which cell. The grid is returned before any frame has run, so nothing has been placed
  // yet.
  UIGrid* MakeGrid(int children) {
    auto* panel = MakePanel("P", 1);
    auto* object = engine::GameObject::Create("Grid", panel->GetTransform());
    for (int i = 0; i < children; ++i) {
      auto* child = engine::GameObject::Create("item" + std::to_string(i), object->GetTransform());
      child->GetTransform()->SetLocalPosition({0, 0, static_cast<float>(i)});
    }
    auto* grid = object->AddComponent<UIGrid>();
    grid->SetCellSize(100, 50);
    return grid;
  }
  // Follows the order of GetChildList, which depends on the sorting and leaves out inactive
  // children, so an index here need not be the creation index.
  std::vector<Vector3> Positions(UIGrid* grid) {
    std::vector<Vector3> out;
    for (engine::Transform* t : grid->GetChildList()) out.push_back(t->LocalPosition());
    return out;
  }
};

TEST_F(UIGridTest, CellPositions) {
  struct Case {
    const char* what;
    UIGrid::Arrangement arrangement;
    int maxPerLine;
    UIPivot pivot;
    std::vector<Vector3> expected;  // five children; z is each child's own
  };
  // Lines advance towards negative y, and 0 per line means a single line. The pivot shifts the
  // whole block: three columns and two rows span 200 by 50 between first and last cell, so Center
  // adds (-100, 25) and child 3 goes from (0, -50) to (-100, -25). One column of five spans 200 in
  // height, so BottomRight adds 200 to y and the last child ends at 0.
  const Case cases[] = {
      {"one row", UIGrid::Arrangement::Horizontal, 0, UIPivot::TopLeft,
       {{0, 0, 0}, {100, 0, 1}, {200, 0, 2}, {300, 0, 3}, {400, 0, 4}}},
      {"rows of three", UIGrid::Arrangement::Horizontal, 3, UIPivot::TopLeft,
       {{0, 0, 0}, {100, 0, 1}, {200, 0, 2}, {0, -50, 3}, {100, -50, 4}}},
      {"columns of two", UIGrid::Arrangement::Vertical, 2, UIPivot::TopLeft,
       {{0, 0, 0}, {0, -50, 1}, {100, 0, 2}, {100, -50, 3}, {200, 0, 4}}},
      {"rows of three, centred", UIGrid::Arrangement::Horizontal, 3, UIPivot::Center,
       {{-100, 25, 0}, {0, 25, 1}, {100, 25, 2}, {-100, -25, 3}, {0, -25, 4}}},
      {"one column, bottom-right", UIGrid::Arrangement::Vertical, 0, UIPivot::BottomRight,
       {{0, 200, 0}, {0, 150, 1}, {0, 100, 2}, {0, 50, 3}, {0, 0, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIGrid* grid = MakeGrid(5);
    grid->SetArrangement(c.arrangement);
    grid->SetMaxPerLine(c.maxPerLine);
    grid->SetPivot(c.pivot);
    grid->Reposition();
    EXPECT_EQ(Positions(grid), c.expected);
    engine::Object::DestroyImmediate(grid->GetGameObject()->ParentObject());
  }
}

// Snapping uses each child's own position, not its index. With cells of 100 by 50, (149, 26) is
// 1.49 and 0.52 cells, giving (100, 50). Rounding halves away from zero would fail here: 25 would
// become 50 and 250 would become 300. The z of 7 passes through unchanged.
TEST_F(UIGridTest, CellSnapRoundsHalvesToEven) {
  UIGrid* grid = MakeGrid(3);
  grid->SetArrangement(UIGrid::Arrangement::CellSnap);
  auto children = grid->GetChildList();
  children[0]->SetLocalPosition({149, 26, 0});
  children[1]->SetLocalPosition({150, 25, 0});   // 1.5 cells and 0.5 cells: to even
  children[2]->SetLocalPosition({250, -75, 7});  // 2.5 and -1.5
  grid->Reposition();
  EXPECT_EQ(Positions(grid), (std::vector<Vector3>{{100, 50, 0}, {200, 0, 0}, {200, -100, 7}}));
}

// Template properties without references.
class NoReferences : public engine::ReferenceMap {
 public:
  // The only property these tests read is a plain string, so no reference has to be looked up;
  // both methods just complete the interface that PropertyIO asks for.
  engine::Object* Resolve(const nlohmann::json&) override { return nullptr; }
  nlohmann::json Name(engine::Object*) override { return nullptr; }
};

// Children written out of order with their keys in their local position come out in key order; ties keep
// child order, and the template names select the sorting.
TEST_F(UIGridTest, SortsByLocalPositionInBothDirections) {
  struct Case {
    const char* what;
    const char* sorting;  // the template's name
    UIGrid::Arrangement arrangement;
    std::vector<Vector3> keys;          // local positions before the layout, children 0..3
    std::vector<std::string> expected;  // placing order
  };
  // In the vertical case the larger y comes first: 90, 12, 0, -40. In the level case the x keys
  // are 3, 1, 3, 1, and the differing y values must not break the ties.
  const Case cases[] = {
      {"left to right", "Horizontal", UIGrid::Arrangement::Horizontal,
       {{13, 0, 0}, {2, 0, 0}, {-5, 0, 0}, {7, 0, 0}}, {"item2", "item1", "item3", "item0"}},
      {"top to bottom", "Vertical", UIGrid::Arrangement::Vertical,
       {{0, -40, 0}, {0, 90, 0}, {0, 0, 0}, {0, 12, 0}}, {"item1", "item3", "item2", "item0"}},
      {"level children keep child order", "Horizontal", UIGrid::Arrangement::Horizontal,
       {{3, 9, 0}, {1, 0, 0}, {3, -4, 0}, {1, 5, 0}}, {"item1", "item3", "item0", "item2"}},
      {"unsorted", "None", UIGrid::Arrangement::Horizontal,
       {{13, 0, 0}, {2, 0, 0}, {-5, 0, 0}, {7, 0, 0}}, {"item0", "item1", "item2", "item3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UIGrid* grid = MakeGrid(4);
    nlohmann::json properties{{"sorting", c.sorting}};
    NoReferences references;
    engine::PropertyIO reader(engine::PropertyIO::Mode::Read, properties, references, "UIGrid");
    grid->Properties(reader);
    grid->SetArrangement(c.arrangement);
    // Taken once, while every x and y is still 0, so children[i] is item i. Fetching it again
    // inside the loop would go wrong: once item0 has x 13 it sorts last, and index 1 would then be
    // item2.
    auto children = grid->GetChildList();
    for (size_t i = 0; i < c.keys.size(); ++i) children[i]->SetLocalPosition(c.keys[i]);
    std::vector<std::string> order;
    for (engine::Transform* t : grid->GetChildList()) order.push_back(t->GetGameObject()->Name());
    EXPECT_EQ(order, c.expected);
    grid->Reposition();
    // The first in order takes the first cell, and the layout is then stable.
    EXPECT_EQ(grid->GetChildList().front()->GetGameObject()->Name(), c.expected.front());
    // The layout has overwritten the sort keys with cell positions, so this also shows that the
    // new positions sort the same child first.
    EXPECT_EQ(grid->GetChildList().front()->LocalPosition(), Vector3(0, 0, 0));
    engine::Object::DestroyImmediate(grid->GetGameObject()->ParentObject());
  }
}

TEST_F(UIGridTest, InactiveChildrenAreSkippedAndRepositionWaitsForTheFrame) {
  UIGrid* grid = MakeGrid(3);
  Frame();  // start places them
  // Fetched while all three are active, because the list drops item1 once it is inactive and the
  // indices would shift.
  auto all = grid->GetChildList();
  all[1]->GetGameObject()->SetActive(false);
  grid->SetRepositionNow();
  EXPECT_TRUE(grid->RepositionRequested());
  int reposition = 0;
  // Added after the first frame, so the layout done on start is not counted.
  grid->OnRepositionList().Add([&] { ++reposition; });
  Frame();
  EXPECT_FALSE(grid->RepositionRequested());
  EXPECT_EQ(reposition, 1);
  // Item2 moves up into the second cell and keeps its z of 2; the inactive child leaves no gap.
  EXPECT_EQ(all[2]->LocalPosition(), Vector3(100, 0, 2));
  EXPECT_EQ(grid->GetChildList().size(), 2u);
}

TEST_F(UIGridTest, SmoothMoveSpringsOnUnscaledTime) {
  UIGrid* grid = MakeGrid(2);
  Frame();
  grid->SetAnimateSmoothly(true);
  // The first frame placed the second child at x 100, so the wider cell gives it 200 units to
  // travel.
  grid->SetCellSize(300, 50);
  // With scaled time stopped, the child can move only if the spring runs on unscaled time.
  engine::Time::SetTimeScale(0.0f);
  grid->Reposition();
  auto children = grid->GetChildList();
  EXPECT_EQ(children[1]->LocalPosition(), Vector3(100, 0, 1)) << "the move starts on the next frame";
  Frame();
  float x = children[1]->LocalPosition().x;
  EXPECT_GT(x, 100.0f);
  EXPECT_LT(x, 300.0f);
  Frames(120);
  // Exact equality is intended: the spring must finish on the target itself, not merely near it,
  // and then switch itself off.
  EXPECT_EQ(children[1]->LocalPosition(), Vector3(300, 0, 1));
  EXPECT_FALSE(children[1]->GetGameObject()->GetComponent<engine::SpringPosition>()->Enabled());
  // The time scale is set through a static call and does not belong to the grid, so it is put back
  // by hand.
  engine::Time::SetTimeScale(1.0f);
}

// A grid whose subclass lays children out its own way, as game screens do.
class ReversedGrid : public UIGrid {
 public:
  void Reposition() override {
    // The base version is not called, so the override has to clear the pending request itself.
    m_repositionNow = false;
    auto children = GetChildList();
    for (size_t i = 0; i < children.size(); ++i) {
      PlaceChild(children[i], {-m_cellWidth * static_cast<float>(i), 0, 0});
    }
  }
};

TEST_F(UIGridTest, SubclassReplacesReposition) {
  auto* panel = MakePanel("P", 1);
  auto* object = engine::GameObject::Create("Grid", panel->GetTransform());
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("c", object->GetTransform());
  auto* grid = object->AddComponent<ReversedGrid>();
  grid->SetCellSize(10, 10);
  // Nothing calls Reposition directly: the layout on start must reach the override. With a cell
  // width of 10, child 2 lands at -20.
  Frame();
  EXPECT_EQ(Positions(grid), (std::vector<Vector3>{{0, 0, 0}, {-10, 0, 0}, {-20, 0, 0}}));
}

}  // namespace
}  // namespace engine_test
