// Checks every shader of the content before it goes into the package as it is: its header must read
// (engine/render/shader.h), and its @shader name, when given, must match its path under Shaders/ (or its
// whole path elsewhere), so that a shader looked up by name is the file of that name. A bad shader fails the build with its file and
// the reason.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <fmt/format.h>

#include "engine/render/shader.h"
#include "pack_step.h"

namespace {

class ShadersStep : public pack::PackStep {
 public:
  const char* Name() const override { return "shaders"; }

  bool Claims(const std::string& relative) const override { return relative.ends_with(".shader"); }

  bool Build(const pack::StepContext& context, const std::string& relative) override {
    const std::string where = "shaders: content/" + relative;
    std::ifstream in(context.contentDir / relative, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Shader::Find looks under Shaders/; a shader elsewhere is named by its whole path.
    const std::string prefix = "Shaders/";
    const size_t from = relative.rfind(prefix, 0) == 0 ? prefix.size() : 0;
    const std::string name = relative.substr(from, relative.size() - from - std::string(".shader").size());
    std::string error;
    auto shader = engine::Shader::Parse(text, name, &error);
    if (!shader) {
      context.errors->push_back(where + ": " + error);
      return false;
    }
    if (shader->Name() != name) {
      context.errors->push_back(where + ": its @shader name \"" + shader->Name() + "\" is not its path \"" + name + "\"");
      return false;
    }
    const std::filesystem::path out = context.packageDir / relative;
    std::filesystem::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) {
      context.errors->push_back(fmt::format("shaders: cannot write {0}", out.string()));
      return false;
    }
    return true;
  }
};

const pack::RegisterStep<ShadersStep> kRegistered;

}  // namespace
