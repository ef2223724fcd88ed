/*
 * Reads the DES key and vector from JSON, checks the length of each and keeps one installed pair
 * for the process. A read goes from the text through Parse to TakeValue, gathering problems in the
 * result, and Reported logs them in one line. Reading alone changes nothing: CurrentCipherSettings
 * shows new values only after InstallCipherSettings has copied them into Current.
 */
#include "save/cipher_settings.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/core/debuger.h"

namespace {

// Created with the built-in values on first use, so a lookup before any install already gets a
// full pair.
CipherSettings& Current() {
  static CipherSettings settings;
  return settings;
}

void Problem(CipherSettingsRead& read, std::string line) { read.problems.push_back(std::move(line)); }

// One error line for every read that found problems: the cipher settings are content, so even a release
// build says that the built-in values are in use.
CipherSettingsRead Reported(CipherSettingsRead read) {
  if (!read.problems.empty()) {
    Debuger::LogContentError(fmt::format("SFTY: ERROR: the cipher settings are damaged: {0}",
                                         fmt::join(read.problems, "; ")));
  }
  return read;
}

void TakeValue(CipherSettingsRead& read, const nlohmann::json& doc, const char* field, std::string& target,
               const char* fallback, std::string_view sourceName) {
  target = fallback;
  auto it = doc.find(field);
  if (it == doc.end()) {
    Problem(read, std::string(sourceName) + ": \"" + field + "\" is missing; using the built-in default");
    return;
  }
  // The size counts bytes, not characters: seven plain letters and one "é" make 9 bytes in UTF-8
  // and are refused.
  if (!it->is_string() || it->get_ref<const std::string&>().size() != CipherSettings::kDesBytes) {
    Problem(read, std::string(sourceName) + ": \"" + field + "\" is not an 8-byte text; using the built-in default");
    return;
  }
  target = it->get<std::string>();
}

}  // namespace

namespace {

CipherSettingsRead Parse(std::string_view jsonText, std::string_view sourceName) {
  CipherSettingsRead read;
  // The last argument turns exceptions off; bad JSON then comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Problem(read, std::string(sourceName) + ": not a JSON object; using the built-in key and vector");
    return read;
  }
  // Each value is judged alone, so a bad vector does not cost a good key.
  TakeValue(read, doc, "desKey", read.settings.desKey, CipherSettings::kDefaultDesKey, sourceName);
  TakeValue(read, doc, "desIv", read.settings.desIv, CipherSettings::kDefaultDesIv, sourceName);
  return read;
}

}  // namespace

CipherSettingsRead ParseCipherSettings(std::string_view jsonText, std::string_view sourceName) {
  return Reported(Parse(jsonText, sourceName));
}

CipherSettingsRead ReadCipherSettingsFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    CipherSettingsRead read;
    Problem(read, file.string() + ": cannot be read; using the built-in key and vector");
    return Reported(std::move(read));
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Reported(Parse(text, file.string()));
}

const CipherSettings& CurrentCipherSettings() { return Current(); }

// Checks the lengths again because a caller can pass settings that never went through the parser.
void InstallCipherSettings(const CipherSettings& settings) {
  CipherSettings checked = settings;
  if (checked.desKey.size() != CipherSettings::kDesBytes) {
    Debuger::LogWarning("SFTY: the DES key is not 8 bytes; using the built-in default");
    checked.desKey = CipherSettings::kDefaultDesKey;
  }
  if (checked.desIv.size() != CipherSettings::kDesBytes) {
    Debuger::LogWarning("SFTY: the DES vector is not 8 bytes; using the built-in default");
    checked.desIv = CipherSettings::kDefaultDesIv;
  }
  // Assigns over the one shared object, so references handed out earlier by CurrentCipherSettings
  // show the new values.
  Current() = checked;
}

void InstallCipherSettingsFromPackage(const std::filesystem::path& packageDir) {
  InstallCipherSettings(ReadCipherSettingsFile(packageDir / kCipherSettingsPath).settings);
}
