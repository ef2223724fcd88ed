#pragma once
// The read-back check of a built package: every file the game reads is read again from the package, with
// the game's own readers, and each one they would refuse is one fault line naming the file.

#include <filesystem>
#include <string>
#include <vector>

namespace pack {

// Appends one line per refused file; answers true when the package is sound.
bool CheckPackage(const std::filesystem::path& packageDir, std::vector<std::string>& errors);

}  // namespace pack
