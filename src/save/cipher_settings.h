#pragma once
// The DES key and initialisation vector shared by the enciphered save values, the prop inventory, the
// packaged level files and the hot-update manifest. They are settings, not literals: the package carries
// them in one file (kCipherSettingsPath, JSON {"desKey": "...", "desIv": "..."}) that the game reads at
// start-up and the content tool reads when it enciphers level files. A value that is missing or not exactly
// 8 bytes is logged and replaced by its default. The values themselves are never logged.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct CipherSettings {
  static constexpr const char* kDefaultDesKey = "47196304";
  static constexpr const char* kDefaultDesIv = "90817263";
  static constexpr size_t kDesBytes = 8;

  std::string desKey = kDefaultDesKey;
  std::string desIv = kDefaultDesIv;
};

// The settings file's path inside the package and inside content/.
inline constexpr const char* kCipherSettingsPath = "Settings/cipher.json";

struct CipherSettingsRead {
  CipherSettings settings;
  std::vector<std::string> problems;  // one line per replaced or unreadable value; never holds a value
};

// Reads the settings from a JSON text or a file. A missing file, bad JSON or bad values give the defaults
// for what could not be used, each with a line in `problems` (also logged through the game's log gate).
CipherSettingsRead ParseCipherSettings(std::string_view jsonText, std::string_view sourceName);
CipherSettingsRead ReadCipherSettingsFile(const std::filesystem::path& file);

// The process-wide settings the ciphers use; the defaults until the game installs the package's file.
const CipherSettings& CurrentCipherSettings();
void InstallCipherSettings(const CipherSettings& settings);
// Reads the package's settings file and installs what it holds (defaults for anything unusable).
void InstallCipherSettingsFromPackage(const std::filesystem::path& packageDir);
