// Checks every JSON file of the content before it goes into the package as it is: every ".json" and ".asset"
// file must be valid JSON, and a ".json" document shaped as a template (an object with "root" or "objects")
// must follow the template format (docs/templates.md). A bad file fails
// the build with its name, the line and column of the fault and what is wrong, so a broken template never
// reaches a player. A step that turns particular JSON sources into something else must claim them first:
// steps are asked in the order their files link, and this one claims every JSON file it is offered.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <fmt/format.h>

#include "engine/resources/asset.h"
#include "engine/templates/template.h"
#include "pack_step.h"

namespace {

class TemplatesStep : public pack::PackStep {
 public:
  const char* Name() const override { return "templates"; }

  bool Claims(const std::string& relative) const override {
    return relative.ends_with(".json") || relative.ends_with(".asset");
  }

  bool Build(const pack::StepContext& context, const std::string& relative) override {
    const std::string where = "templates: content/" + relative;
    std::ifstream in(context.contentDir / relative, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      context.errors->push_back(where + ": cannot be read");
      return false;
    }
    // The game's own reader, so the package refuses exactly what the game would: bad syntax, numbers out
    // of range and documents nested too deep, each with its line and column.
    std::string fault;
    const std::optional<nlohmann::json> read = engine::Template::ReadJson(text, &fault);
    if (!read) {
      context.errors->push_back(where + ": " + fault);
      return false;
    }
    const nlohmann::json& document = *read;
    if (relative.ends_with(".json") && engine::IsTemplateDocument(document)) {
      fault = engine::Template::Validate(document);
      if (!fault.empty()) {
        context.errors->push_back(where + ": not a valid template: " + fault);
        return false;
      }
    }
    const std::filesystem::path out = context.packageDir / relative;
    std::filesystem::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) {
      context.errors->push_back(fmt::format("templates: cannot write {0}", out.string()));
      return false;
    }
    return true;
  }
};

const pack::RegisterStep<TemplatesStep> kRegistered;

}  // namespace
