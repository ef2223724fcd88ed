#pragma once
// A step of the content tool: it claims some source files under content/ and writes what they become
// into the package. Steps register themselves at static-initialisation time, one .cpp each, so adding a
// content format is adding one file. Files no step claims are copied as they are.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pack {

struct StepContext {
  std::filesystem::path contentDir;  // the content/ source folder
  std::filesystem::path packageDir;  // the package folder being built
  std::vector<std::string>* errors;  // a step appends one line per fault; any fault fails the build
  std::filesystem::path cacheDir;    // kept between builds (beside the package): costly outputs keyed by source
};

class PackStep {
 public:
  virtual ~PackStep() = default;
  virtual const char* Name() const = 0;
  // True when this step builds the file at `relative` (a path relative to content/, '/'-separated).
  virtual bool Claims(const std::string& relative) const = 0;
  // Builds one claimed file. Returns false (and appends to errors) on a fault.
  virtual bool Build(const StepContext& context, const std::string& relative) = 0;
  // Runs once after every file was built (for outputs made from several sources). Default: nothing.
  virtual bool Finish(const StepContext& context) { return true; }
};

std::vector<std::unique_ptr<PackStep>>& Steps();

template <class T>
struct RegisterStep {
  RegisterStep() { Steps().push_back(std::make_unique<T>()); }
};

}  // namespace pack
