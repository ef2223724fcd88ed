// A check of the game's libraries against the layers' order (tests/layout/layers.txt): a library holds the
// sources of one layer and declares only libraries of its own layer or below, and no libraries depend on one
// another in a circle, so that the build graph is the layer graph and every library comes once on a link line.
// The build writes what each library declares to <build>/libraries.txt (cmake/project.cmake,
// tr_write_libraries).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "layout/layer_order.h"

namespace {

using layout::Layer;

struct Library {
  std::string name;
  std::vector<std::string> sources;  // under src/; an interface library's folder
  std::vector<std::string> deps;     // as declared: the game's libraries and outside ones alike
};

std::vector<std::string> SplitList(std::string_view list) {
  std::vector<std::string> items;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    if (end > start) items.emplace_back(list.substr(start, end - start));
    start = end + 1;
  }
  return items;
}

// The libraries of a list as the build writes it: "name<TAB>sources<TAB>deps", each a ;-list.
std::vector<Library> ParseLibraries(std::string_view text) {
  std::vector<Library> libraries;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    Library library;
    library.name = line.substr(0, first);
    if (first != std::string::npos) {
      library.sources = SplitList(std::string_view(line).substr(first + 1, second - first - 1));
    }
    if (second != std::string::npos) library.deps = SplitList(std::string_view(line).substr(second + 1));
    libraries.push_back(std::move(library));
  }
  return libraries;
}

// Upward dependencies kept by name. A pending one waits for the change that mends it; whoever lands that
// change deletes its line here (an exception that no dependency needs fails the check below).
struct Exception {
  std::string_view from;
  std::string_view to;
  std::string_view why;
};
const std::vector<Exception>& Exceptions() {
  static const std::vector<Exception> exceptions = {};
  return exceptions;
}

bool Excepted(const std::vector<Exception>& exceptions, std::string_view from, std::string_view to) {
  return std::any_of(exceptions.begin(), exceptions.end(),
                     [&](const Exception& e) { return e.from == from && e.to == to; });
}

// Every library whose sources lie in no layer or in more than one, every declared dependency on a game library
// of a higher layer outside the exceptions, and every circle of dependencies, as one line each.
std::vector<std::string> LibraryFaults(const std::vector<Layer>& layers, const std::vector<Library>& libraries,
                                       const std::vector<Exception>& exceptions = Exceptions()) {
  std::vector<std::string> faults;
  std::map<std::string, const Library*> byName;
  for (const Library& library : libraries) byName.emplace(library.name, &library);

  std::map<std::string, int> layerOf;
  for (const Library& library : libraries) {
    std::optional<int> layer;
    std::string first;
    std::set<int> named;  // the other layers already named for this library, each once
    for (const std::string& source : library.sources) {
      const std::optional<int> at = layout::LayerOf(layers, source);
      if (!at) {
        faults.push_back(library.name + ": " + source + " belongs to no layer of the order");
      } else if (!layer) {
        layer = at;
        first = source;
      } else if (*at != *layer && named.insert(*at).second) {
        faults.push_back(library.name + " holds sources of two layers: " + first + " (" +
                         layout::Folders(layers, *layer) + ") and " + source + " (" + layout::Folders(layers, *at) +
                         "); one library a layer");
      }
    }
    if (library.sources.empty()) faults.push_back(library.name + ": no sources, so no layer");
    if (layer) layerOf.emplace(library.name, *layer);
  }

  for (const Library& library : libraries) {
    const auto from = layerOf.find(library.name);
    if (from == layerOf.end()) continue;
    for (const std::string& dep : library.deps) {
      const auto to = layerOf.find(dep);
      if (to == layerOf.end() || to->second <= from->second || Excepted(exceptions, library.name, dep)) continue;
      faults.push_back(library.name + " (" + layout::Folders(layers, from->second) + ") depends on " + dep +
                       ", which stands above it (" + layout::Folders(layers, to->second) + ")");
    }
  }

  // Circles: the strongly connected parts of the graph of the game's libraries (Tarjan's walk).
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  int next = 0;
  std::function<void(const Library&)> visit = [&](const Library& v) {
    index[v.name] = low[v.name] = next++;
    stack.push_back(v.name);
    onStack.insert(v.name);
    bool selfLoop = false;
    for (const std::string& dep : v.deps) {
      const auto w = byName.find(dep);
      if (w == byName.end()) continue;
      if (dep == v.name) selfLoop = true;
      if (!index.count(dep)) {
        visit(*w->second);
        low[v.name] = std::min(low[v.name], low[dep]);
      } else if (onStack.count(dep)) {
        low[v.name] = std::min(low[v.name], index[dep]);
      }
    }
    if (low[v.name] != index[v.name]) return;
    std::vector<std::string> circle;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      circle.push_back(w);
    } while (w != v.name);
    if (circle.size() < 2 && !selfLoop) return;
    std::sort(circle.begin(), circle.end());
    if (circle.size() == 1) {
      faults.push_back(v.name + " depends on itself");
      return;
    }
    std::string names;
    for (const std::string& name : circle) names += (names.empty() ? "" : ", ") + name;
    faults.push_back("a circle of " + std::to_string(circle.size()) + " libraries that depend on one another: " +
                     names);
  };
  for (const Library& library : libraries) {
    if (!index.count(library.name)) visit(library);
  }
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string LibrariesFile() { return std::string(TR_BINARY_DIR) + "/libraries.txt"; }

TEST(LibraryOrderTest, EveryGameLibraryKeepsTheOrder) {
  const std::vector<Library> libraries = ParseLibraries(layout::ReadText(LibrariesFile()));
  ASSERT_FALSE(libraries.empty()) << "no libraries in " << LibrariesFile();
  const std::vector<std::string> faults = LibraryFaults(layout::Layers(), libraries);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(LibraryOrderTest, EveryExceptionIsStillNeeded) {
  const std::vector<Library> libraries = ParseLibraries(layout::ReadText(LibrariesFile()));
  const std::size_t faults = LibraryFaults(layout::Layers(), libraries).size();
  for (std::size_t i = 0; i < Exceptions().size(); ++i) {
    std::vector<Exception> without = Exceptions();
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_GT(LibraryFaults(layout::Layers(), libraries, without).size(), faults)
        << Exceptions()[i].from << " -> " << Exceptions()[i].to << " keeps the order without its exception: delete it";
    EXPECT_FALSE(Exceptions()[i].why.empty()) << Exceptions()[i].from;
  }
}

// Planted lists: what the check answers for a few libraries.
struct PlantedCase {
  std::string_view name;
  std::string_view list;   // as the build writes it
  std::string_view fault;  // a piece of the one expected fault; empty when the list keeps the order
};

TEST(LibraryOrderTest, APlantedFaultIsNamedWithItsLibraries) {
  const PlantedCase cases[] = {
      {"downward", "track\ttrack/a.cpp;track/b.cpp\tsave;engine\nsave\tsave/a.cpp\tengine\nengine\tengine/a.cpp\t\n",
       ""},
      {"an outside library", "engine\tengine/a.cpp\tThreads::Threads;PkgConfig::SQLITE3\n", ""},
      {"own layer", "engine_sdl\tengine/backend/sdl/a.cpp\tengine\nengine\tengine/a.cpp\t\n", ""},
      {"an interface library's folder", "runstate\trunstate\tutil_math\nutil_math\tutil/math/a.cpp\t\n", ""},
      {"up a layer", "track\ttrack/a.cpp\tball\nball\tball/a.cpp\t\n",
       "track (track) depends on ball, which stands above it (ball)"},
      {"an interface library up", "online\tonline\tnet\nnet\tnet/a.cpp\t\n", "online (online) depends on net"},
      {"a file-named part of a layer", "app_framework\tapp/framework/a.cpp;app/level/scene_switcher.cpp\t\n", ""},
      {"two layers in one library", "app\tapp/framework/a.cpp;app/menu/b.cpp\t\n",
       "app holds sources of two layers: app/framework/a.cpp (app/framework, app/widgets, app/level/scene_switcher)"
       " and app/menu/b.cpp (app/menu"},
      {"a source in no layer", "newthing\tnewthing/a.cpp\t\n", "newthing: newthing/a.cpp belongs to no layer"},
      {"a circle in one layer", "engine\tengine/a.cpp\tengine_sdl\nengine_sdl\tengine/backend/sdl/a.cpp\tengine\n",
       "a circle of 2 libraries that depend on one another: engine, engine_sdl"},
      {"a library on itself", "save\tsave/a.cpp\tsave\n", "save depends on itself"},
      {"named exception", "track\ttrack/a.cpp\trender\nrender\trender/a.cpp\t\n", ""},
  };
  // One exception of the planted lists' own, so that the cases do not depend on the source tree's list.
  for (const PlantedCase& c : cases) {
    const std::vector<std::string> faults = LibraryFaults(layout::Layers(), ParseLibraries(c.list),
                                                          {{"track", "render", "a planted exception"}});
    if (c.fault.empty()) {
      EXPECT_TRUE(faults.empty()) << c.name << ":\n" << Joined(faults);
    } else {
      ASSERT_EQ(faults.size(), 1u) << c.name << ":\n" << Joined(faults);
      EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.name << ": " << faults[0];
    }
  }
}

TEST(LibraryOrderTest, ACircleAcrossLayersIsNamedBesidesTheUpwardStep) {
  // Three libraries round a circle: the one step up is named, and so is the circle with all three.
  const std::vector<std::string> faults = LibraryFaults(
      layout::Layers(),
      ParseLibraries("track\ttrack/a.cpp\tsave\nsave\tsave/a.cpp\tengine\nengine\tengine/a.cpp\ttrack\n"), {});
  ASSERT_EQ(faults.size(), 2u) << Joined(faults);
  EXPECT_NE(faults[0].find("engine (engine) depends on track"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("a circle of 3 libraries that depend on one another: engine, save, track"),
            std::string::npos)
      << faults[1];
}

TEST(LibraryOrderTest, TheOrderFileNamesALineThatIsNoLayer) {
  std::vector<std::string> faults;
  const std::vector<Layer> layers =
      layout::ParseLayers("# a comment\n\nengine: the floor\n  and its second line\n  goes on\nno colon here\n"
                          "ball track: two folders\n",
                          faults);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].why, "the floor and its second line goes on");
  EXPECT_EQ(layers[1].folders, (std::vector<std::string>{"ball", "track"}));
  ASSERT_EQ(faults.size(), 1u) << Joined(faults);
  EXPECT_EQ(faults[0], "line 6: a layer is \"folders: why\"");
}

}  // namespace
