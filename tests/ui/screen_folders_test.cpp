// The screen folders (ui/home, ui/results, ui/store) include one another in one direction only: what more
// than one of them needs stands below them in ui/shared, which includes none of them. A file of one folder
// that includes a header of a second folder is an edge between the folders; the check reads src/ui/ and
// names an edge of every circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Edge {
  std::string from, to;  // folders under src/
  std::string example;   // "file:line" of one include that makes it
};

// The screen folder of a path under src/ ("ui/home"), or "" for a path outside them.
std::string ScreenFolder(const std::string& path) {
  for (const char* folder : {"ui/home/", "ui/results/", "ui/shared/", "ui/store/"}) {
    if (path.rfind(folder, 0) == 0) return std::string(folder, std::char_traits<char>::length(folder) - 1);
  }
  return "";
}

// The edges between screen folders of (file under src/, text) pairs.
std::vector<Edge> FolderEdges(const std::vector<std::pair<std::string, std::string>>& files) {
  std::map<std::pair<std::string, std::string>, std::string> edges;
  for (const auto& [path, text] : files) {
    const std::string from = ScreenFolder(path);
    if (from.empty()) continue;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      const std::size_t include = line.find("#include \"");
      if (include == std::string::npos || line.find_first_not_of(" \t") != include) continue;
      const std::size_t open = include + 10, close = line.find('"', open);
      const std::string to = ScreenFolder(line.substr(open, close - open));
      if (!to.empty() && to != from) edges.emplace(std::make_pair(from, to), path + ":" + std::to_string(n));
    }
  }
  std::vector<Edge> list;
  for (const auto& [key, example] : edges) list.push_back({key.first, key.second, example});
  return list;
}

// The edges that lie on a circle of folders, as "from -> to (file:line)".
std::vector<std::string> EdgesOnCircles(const std::vector<Edge>& edges) {
  std::map<std::string, std::set<std::string>> next;
  for (const Edge& e : edges) next[e.from].insert(e.to);
  const std::function<bool(const std::string&, const std::string&, std::set<std::string>&)> reaches =
      [&](const std::string& from, const std::string& to, std::set<std::string>& seen) {
        if (from == to) return true;
        if (!seen.insert(from).second) return false;
        for (const std::string& n : next[from]) {
          if (reaches(n, to, seen)) return true;
        }
        return false;
      };
  std::vector<std::string> found;
  for (const Edge& e : edges) {
    std::set<std::string> seen;
    if (reaches(e.to, e.from, seen)) found.push_back(e.from + " -> " + e.to + " (" + e.example + ")");
  }
  return found;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(ScreenFoldersTest, NoIncludeCircleSpansTheScreenFolders) {
  const fs::path root = fs::path(TR_SOURCE_DIR) / "src";
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::recursive_directory_iterator(root / "ui")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    files.emplace_back(fs::relative(entry.path(), root).generic_string(), text.str());
  }
  const std::vector<Edge> edges = FolderEdges(files);
  ASSERT_FALSE(edges.empty()) << "no includes between the screen folders under " << root;
  const std::vector<std::string> circles = EdgesOnCircles(edges);
  EXPECT_TRUE(circles.empty()) << "includes on a circle of screen folders; move what both sides use to ui/shared:\n"
                               << Joined(circles);
}

TEST(ScreenFoldersTest, APlantedCircleIsNamedByItsIncludes) {
  const std::vector<std::pair<std::string, std::string>> tree = {
      {"ui/results/a.cpp", "#include \"ui/home/login_view_module.h\"\n#include \"ui/shared/x.h\"\n"},
      {"ui/store/b.cpp", "// the store\n#include \"ui/home/select_view.h\"\n"},
      {"ui/home/c.cpp", "#include \"ui/home/d.h\"\n\n#include \"ui/results/level_reward_view_module.h\"\n"},
      {"ui/shared/x.h", "#include \"ui/home/e.h\"\n"},
  };
  const std::vector<std::string> circles = EdgesOnCircles(FolderEdges(tree));
  ASSERT_EQ(circles.size(), 4u) << Joined(circles);
  EXPECT_EQ(circles[0], "ui/home -> ui/results (ui/home/c.cpp:3)");
  EXPECT_EQ(circles[1], "ui/results -> ui/home (ui/results/a.cpp:1)");
  EXPECT_EQ(circles[2], "ui/results -> ui/shared (ui/results/a.cpp:2)");
  EXPECT_EQ(circles[3], "ui/shared -> ui/home (ui/shared/x.h:1)");
  // Without the home screen's and the shared header's includes the folders stand in one order.
  EXPECT_TRUE(EdgesOnCircles(FolderEdges({tree[0], tree[1]})).empty());
}

}  // namespace
