// Every text a player reads on a UI template comes from the localisation: each label of each template
// under content/ shows a key of content/Localization.csv, is filled in by code (no text), or is marked
// "translate": false (a name or a symbol that is the same in every language).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/localization.h"

namespace {

namespace fs = std::filesystem;

// Collects the localisation's keys into a set, then walks the object trees of the JSON templates
// and holds every label against it. VisitObject adds to a list and a count that the test owns, so
// one run reports all the faulty labels instead of stopping at the first. Files are read as raw
// bytes, and one that can't be opened comes back as an empty text.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The place is the template's path followed by the object names down to the label, so it can be
// found without opening every template.
struct LabelProblem {
  std::string where;
  std::string why;
};

// Goes down depth first and hands its own path to the children. Anything that is not a JSON object
// ends the descent without a report.
void VisitObject(const nlohmann::json& object, const std::string& path, const std::set<std::string>& keys,
                 std::vector<LabelProblem>& problems, int& labels) {
  if (!object.is_object()) return;
  const std::string where = path + "/" + object.value("name", std::string("?"));
  // value() supplies the default when a member is absent, but throws when the member is there with
  // another type.
  for (const auto& component : object.value("components", nlohmann::json::array())) {
    if (component.value("type", std::string()) != "UILabel") continue;
    ++labels;
    const nlohmann::json properties = component.value("properties", nlohmann::json::object());
    const std::string key = properties.value("key", std::string());
    const std::string text = properties.value("text", std::string());
    // A key takes precedence: text standing beside a valid key is not reported. A label with
    // neither passes, since code fills it in.
    if (!key.empty()) {
      if (!keys.count(key)) problems.push_back({where, "the key \"" + key + "\" is not in the localisation"});
    } else if (!text.empty() && properties.value("translate", true)) {
      problems.push_back({where, "shows \"" + text + "\" without a key (or \"translate\": false)"});
    }
  }
  for (const auto& child : object.value("children", nlohmann::json::array())) {
    VisitObject(child, where, keys, problems, labels);
  }
}

TEST(UiTextsTest, EveryLabelShowsALocalisationKeyOrIsMarkedNotTranslated) {
  const fs::path content = fs::path(TR_SOURCE_DIR) / "content";
  std::set<std::string> keys;
  const auto rows = engine::Localization::ParseCsv(ReadAll(content / "Localization.csv"));
  // The first row is passed over, so its cells don't count as keys.
  for (size_t i = 1; i < rows.size(); ++i) {
    if (!rows[i].empty()) keys.insert(rows[i][0]);
  }
  // A missing or unread table would yield no keys and a complaint for each keyed label; this stops
  // the test with one clear failure first.
  ASSERT_TRUE(keys.count("loading"));

  std::vector<LabelProblem> problems;
  int labels = 0;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    if (entry.path().extension() != ".json") continue;
    const std::string text = ReadAll(entry.path());
    // A plain search spares parsing the files that have no label, so these need not follow the
    // template layout either.
    if (text.find("\"UILabel\"") == std::string::npos) continue;
    // With exceptions turned off, broken JSON comes back as a discarded value, and the next line
    // can name the file.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(file.is_discarded()) << entry.path();
    const std::string name = fs::relative(entry.path(), content).string();
    if (file.contains("root")) VisitObject(file["root"], name, keys, problems, labels);
    for (const auto& object : file.value("objects", nlohmann::json::array())) {
      VisitObject(object, name, keys, problems, labels);
    }
  }
  // If no label were found there would be no problems either, and the test would pass without
  // having checked anything.
  EXPECT_GT(labels, 0);
  for (const LabelProblem& p : problems) ADD_FAILURE() << p.where << ": " << p.why;
}

}  // namespace
