// A check of every include in src/ against the layers' order (tests/layout/layers.txt, lowest first). A folder
// may include its own layer and the layers below it; an earlier layer reaches a later one only through the
// event bus or a small interface that the later one installs. The few headers that every layer may include,
// and the upward includes kept on purpose, are named below with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "layout/layer_order.h"

namespace {

namespace fs = std::filesystem;

using layout::Layer;
using layout::Layers;

std::optional<int> LayerOf(std::string_view path) { return layout::LayerOf(Layers(), path); }
std::string Folders(int layer) { return layout::Folders(Layers(), layer); }

// Headers every layer may include; each must itself include nothing above the lowest layer that uses it.
// A pattern ending in '*' names every header that begins with it. None is needed today: the list stays for
// the day a header truly belongs to every layer.
struct OpenHeader {
  std::string_view pattern;
  std::string_view why;
};
const std::vector<OpenHeader>& OpenHeaders() {
  static const std::vector<OpenHeader> headers = {};
  return headers;
}

// Upward includes kept by name. A pending one waits for the change that mends it; whoever lands that change
// deletes its line here (an exception that matches no include fails the check below).
struct Exception {
  std::string_view from;  // the including file, under src/
  std::string_view to;    // the included header, as written
  std::string_view why;
};
const std::vector<Exception>& Exceptions() {
  static const std::vector<Exception> exceptions = {};
  return exceptions;
}

struct Include {
  int line = 0;
  std::string target;
};

struct SourceFile {
  std::string path;  // under src/
  std::vector<Include> includes;
};

// The quoted includes of a text, with their line numbers; <...> includes are the libraries'.
std::vector<Include> ReadIncludes(std::string_view text) {
  std::vector<Include> includes;
  std::istringstream in{std::string(text)};
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::string_view rest(line);
    const auto skipSpace = [&rest] {
      while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    };
    skipSpace();
    if (rest.empty() || rest.front() != '#') continue;
    rest.remove_prefix(1);
    skipSpace();
    if (rest.substr(0, 7) != "include") continue;
    rest.remove_prefix(7);
    skipSpace();
    if (rest.empty() || rest.front() != '"') continue;
    const std::size_t close = rest.find('"', 1);
    if (close != std::string_view::npos) includes.push_back({n, std::string(rest.substr(1, close - 1))});
  }
  return includes;
}

bool IsOpen(const std::vector<OpenHeader>& openHeaders, std::string_view header) {
  return std::any_of(openHeaders.begin(), openHeaders.end(), [header](const OpenHeader& open) {
    const std::string_view p = open.pattern;
    const std::size_t star = p.find('*');
    if (star == std::string_view::npos) return header == p;
    const std::string_view head = p.substr(0, star), tail = p.substr(star + 1);
    return header.size() >= head.size() + tail.size() && header.substr(0, head.size()) == head &&
           header.substr(header.size() - tail.size()) == tail;
  });
}

const Exception* ExceptionFor(const std::vector<Exception>& exceptions, std::string_view from, std::string_view to) {
  for (const Exception& e : exceptions) {
    if (e.from == from && e.to == to) return &e;
  }
  return nullptr;
}

// Every include that reaches up the order outside the open headers and the exceptions, and every file
// that belongs to no layer, as "file:line: what".
std::vector<std::string> OrderFaults(const std::vector<SourceFile>& files,
                                     const std::vector<Exception>& exceptions = Exceptions(),
                                     const std::vector<OpenHeader>& openHeaders = OpenHeaders()) {
  std::vector<std::string> faults;
  std::map<std::string, int> lowestUser;  // open header -> the lowest layer that includes it
  for (const SourceFile& file : files) {
    const std::optional<int> from = LayerOf(file.path);
    if (!from) {
      faults.push_back(file.path + ":1: belongs to no layer of the order; place its folder in the order");
      continue;
    }
    for (const Include& inc : file.includes) {
      const std::optional<int> to = LayerOf(inc.target);
      if (!to || *to <= *from) continue;
      if (IsOpen(openHeaders, inc.target)) {
        auto [it, added] = lowestUser.emplace(inc.target, *from);
        if (!added) it->second = std::min(it->second, *from);
        continue;
      }
      if (ExceptionFor(exceptions, file.path, inc.target)) continue;
      faults.push_back(file.path + ":" + std::to_string(inc.line) + ": includes \"" + inc.target + "\": " +
                       Folders(*from) + " may not reach up to " + Folders(*to));
    }
  }
  // An open header pulls nothing above its lowest user in with it.
  for (const SourceFile& file : files) {
    const auto user = lowestUser.find(file.path);
    if (user == lowestUser.end()) continue;
    for (const Include& inc : file.includes) {
      const std::optional<int> to = LayerOf(inc.target);
      if (!to || *to <= user->second || IsOpen(openHeaders, inc.target) ||
          ExceptionFor(exceptions, file.path, inc.target)) {
        continue;
      }
      faults.push_back(file.path + ":" + std::to_string(inc.line) + ": includes \"" + inc.target +
                       "\", above " + Folders(user->second) + ", which includes this open header");
    }
  }
  return faults;
}

std::vector<SourceFile> ReadSourceTree() {
  const fs::path root = fs::path(TR_SOURCE_DIR) / "src";
  std::vector<SourceFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    files.push_back({fs::relative(entry.path(), root).generic_string(), ReadIncludes(text.str())});
  }
  std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(IncludeOrderTest, EveryIncludeInTheSourceTreeKeepsTheOrder) {
  const std::vector<SourceFile> files = ReadSourceTree();
  ASSERT_FALSE(files.empty()) << "no sources under " << TR_SOURCE_DIR;
  const std::vector<std::string> faults = OrderFaults(files);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(IncludeOrderTest, EveryExceptionIsStillNeeded) {
  const std::vector<SourceFile> files = ReadSourceTree();
  const std::size_t faults = OrderFaults(files).size();
  for (std::size_t i = 0; i < Exceptions().size(); ++i) {
    std::vector<Exception> without = Exceptions();
    without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
    EXPECT_GT(OrderFaults(files, without).size(), faults)
        << Exceptions()[i].from << " -> " << Exceptions()[i].to << " keeps the order without its exception: delete it";
  }
}

TEST(IncludeOrderTest, EveryLayerSaysWhyItStandsWhereItDoes) {
  std::vector<std::string> faults;
  const std::vector<Layer> layers = layout::ParseLayers(layout::ReadText(layout::LayersFile()), faults);
  EXPECT_TRUE(faults.empty()) << layout::LayersFile() << ":\n" << Joined(faults);
  ASSERT_FALSE(layers.empty()) << "no layers in " << layout::LayersFile();
  for (const Layer& layer : layers) {
    EXPECT_FALSE(layer.folders.empty());
    EXPECT_FALSE(layer.why.empty()) << layer.folders.front();
  }
  for (const OpenHeader& open : OpenHeaders()) EXPECT_FALSE(open.why.empty()) << open.pattern;
  for (const Exception& e : Exceptions()) EXPECT_FALSE(e.why.empty()) << e.from;
}

// Open headers of the planted trees' own: one by its full name, and a family by a prefix.
const std::vector<OpenHeader>& PlantedOpenHeaders() {
  static const std::vector<OpenHeader> headers = {
      {"render/open_names.h", "a planted open header"},
      {"render/open_k*.h", "a planted family of open headers"},
  };
  return headers;
}

// Planted trees: what the check answers for one file of one include.
struct PlantedCase {
  std::string_view name;
  std::string_view file;
  std::string_view text;
  std::string_view fault;  // a piece of the one expected fault; empty when the include keeps the order
};

TEST(IncludeOrderTest, APlantedUpwardIncludeIsNamedByFileAndLine) {
  const PlantedCase cases[] = {
      {"downward", "ui/home/a.cpp", "#include \"track/tile.h\"\n", ""},
      {"own layer", "app/framework/a.cpp", "#include \"app/widgets/toast_view_module.h\"\n", ""},
      {"library headers", "track/a.cpp", "#include <vector>\n#include <gtest/gtest.h>\n", ""},
      {"open header", "track/a.cpp", "#include \"render/open_names.h\"\n", ""},
      {"open header by prefix", "save/a.cpp", "#include \"render/open_kinds.h\"\n", ""},
      {"the run's state", "track/a.cpp", "#include \"runstate/run_state.h\"\n", ""},
      {"the run's controller", "ball/a.cpp", "#include \"run/game_manager.h\"\n",
       "ball/a.cpp:1: includes \"run/game_manager.h\": ball may not reach up to run"},
      {"down to a bridge", "app/device/a.cpp", "#include \"bridges/native_utils.h\"\n", ""},
      {"a bridge to a screen", "bridges/a.cpp", "#include \"ui/home/login_view_module.h\"\n",
       "bridges/a.cpp:1: includes \"ui/home/login_view_module.h\": bridges may not reach up to ui"},
      {"a bridge to the data tables", "bridges/a.cpp", "#include \"data/language_manager.h\"\n",
       "bridges may not reach up to data"},
      {"named exception", "render/pools/world_switch.cpp", "#include \"net/asset_bundle_manager.h\"\n", ""},
      {"a screen to the online interfaces", "ui/home/a.cpp", "#include \"online/leaderboard_service.h\"\n", ""},
      {"an online interface to the online side", "online/a.h", "#include \"net/leaderboard_data_manager.h\"\n",
       "online/a.h:1: includes \"net/leaderboard_data_manager.h\": online may not reach up to net"},
      {"up one layer", "track/a.cpp", "// the board\n\n#include \"render/look/material_manager.h\"\n",
       "track/a.cpp:3: includes \"render/look/material_manager.h\""},
      {"engine to game", "engine/scene/a.h", "#include \"app/core/debuger.h\"\n", "engine/scene/a.h:1:"},
      {"framework to a screen", "app/framework/view_tools.h", "  #  include \"ui/home/select_view.h\"\n",
       "app/framework/view_tools.h:1: includes \"ui/home/select_view.h\": app/framework"},
      {"exception from another file", "track/a.cpp", "#include \"anim/tile_animator.h\"\n", "track/a.cpp:1:"},
      {"a record to the shell", "save/records/a.cpp", "#include \"app/launcher/game_launger.h\"\n",
       "save/records may not reach up to app/menu"},
      {"unplaced folder", "newthing/a.cpp", "", "newthing/a.cpp:1: belongs to no layer"},
  };
  // One exception and open headers of the planted trees' own, so that the cases do not depend on the source
  // tree's lists.
  const std::vector<Exception> planted = {
      {"render/pools/world_switch.cpp", "net/asset_bundle_manager.h", "a planted exception"}};
  for (const PlantedCase& c : cases) {
    const std::vector<std::string> faults =
        OrderFaults({{std::string(c.file), ReadIncludes(c.text)}}, planted, PlantedOpenHeaders());
    if (c.fault.empty()) {
      EXPECT_TRUE(faults.empty()) << c.name << ":\n" << Joined(faults);
    } else {
      ASSERT_EQ(faults.size(), 1u) << c.name << ":\n" << Joined(faults);
      EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.name << ": " << faults[0];
    }
  }
}

TEST(IncludeOrderTest, AnOpenHeaderThatPullsInAHigherLayerIsNamed) {
  // The app's core includes an open header; it may then include nothing above the app's core.
  const std::vector<SourceFile> tree = {
      {"app/core/a.cpp", ReadIncludes("#include \"render/open_names.h\"\n")},
      {"render/open_names.h", ReadIncludes("#include \"app/core/debuger.h\"\n#include \"track/tile.h\"\n")},
  };
  const std::vector<std::string> faults = OrderFaults(tree, {}, PlantedOpenHeaders());
  ASSERT_EQ(faults.size(), 1u) << Joined(faults);
  EXPECT_NE(faults[0].find("render/open_names.h:2: includes \"track/tile.h\", above app/core"), std::string::npos)
      << faults[0];
}

}  // namespace
