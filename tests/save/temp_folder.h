/*
 * Gives file tests a folder that lives as long as the object, with helpers to build paths in it
 * and to write or read whole files.
 */
#pragma once
// A fresh folder under the system's temporary folder for one test, removed afterwards.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace save_test {

class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    // Two random numbers keep the folders of tests running side by side apart.
    m_path = std::filesystem::temp_directory_path() / ("tr_save_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(m_path);
  }
  ~TempFolder() {
    std::error_code ec;
    // A test may have taken rights away, which would block the removal. The error code keeps both
    // calls from throwing out of the destructor.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
  }
  const std::filesystem::path& Path() const { return m_path; }
  std::string operator/(const std::string& relative) const { return (m_path / relative).string(); }

  static void Write(const std::filesystem::path& file, const std::string& text) {
    // Missing parents are created, so a nested path can be written directly.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path m_path;
};

}  // namespace save_test
