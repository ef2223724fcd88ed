/*
 * Keeps one process-wide record of device facts and the ways to fill it. A record starts from
 * Headless, Desktop overlays the machine's memory and locale, and ApplyOption changes single facts
 * from command-line text; nothing reaches the shared record until Device::Set copies it in.
 * Language names and locale codes are translated by the tables here, which the options use too.
 */
#include "engine/device/device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include <unistd.h>

namespace engine {

namespace {
// Indexed by the enum's value, so the order must follow SystemLanguage. The assertion below checks
// only the count, not the order.
constexpr std::array<const char*, 43> kLanguageNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew", "Hungarian",
    "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian",
    "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish",
    "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};
static_assert(kLanguageNames.size() == static_cast<size_t>(SystemLanguage::Unknown) + 1);

// Built on first use, so the environment that Headless reads is looked at then and not at program
// start.
DeviceFacts& Current() {
  static DeviceFacts facts = DeviceFacts::Headless();
  return facts;
}

// Set once --data has been applied, so that a later --product does not replace the chosen folder.
// It belongs to the process, not to one DeviceFacts, and Reset clears it.
bool g_dataFolderExplicit = false;

// Accepts only text that is a number from end to end: "12px", an empty string, a leading space or
// a value too large for the type all fail.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}
}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
  // A negative value becomes a huge index here, so the range check below catches it too.
  const auto i = static_cast<size_t>(language);
  return i < kLanguageNames.size() ? kLanguageNames[i] : "Unknown";
}

// Matches the exact spelling, case included; --language does its own comparison that ignores case.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name) {
  for (size_t i = 0; i < kLanguageNames.size(); ++i) {
    if (name == kLanguageNames[i]) return static_cast<SystemLanguage>(i);
  }
  return std::nullopt;
}

const char* NetworkReachabilityName(NetworkReachability r) {
  switch (r) {
    case NetworkReachability::NotReachable:
      return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
  }
  return "NotReachable";
}

// Maps a POSIX locale to a language. An empty, "C" or "POSIX" locale counts as English, while a
// code not in the table gives Unknown. Codes are compared case-sensitively.
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Language code, then territory or script, as in "zh_TW.UTF-8@x" or "sr_RS@latin".
  const size_t end = locale.find_first_of(".@");
  // With no '.' or '@' the position is npos and the whole text is kept. "zh_TW.UTF-8" becomes
  // "zh_TW", then code "zh" and region "TW", which gives ChineseTraditional.
  const std::string_view base = locale.substr(0, end);
  const size_t sep = base.find_first_of("_-");
  const std::string_view code = base.substr(0, sep);
  const std::string_view region = sep == std::string_view::npos ? std::string_view() : base.substr(sep + 1);
  if (code.empty() || code == "C" || code == "POSIX") return SystemLanguage::English;
  // Chinese is the one language whose region matters, so it is settled before the table; other
  // regions are ignored, and "pt_BR" is simply Portuguese.
  if (code == "zh") {
    if (region == "TW" || region == "HK" || region == "MO" || region == "Hant") return SystemLanguage::ChineseTraditional;
    if (region == "CN" || region == "SG" || region == "Hans") return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
  }
  struct Row {
    const char* code;
    SystemLanguage language;
  };
  static constexpr Row kCodes[] = {
      {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
      {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
      {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
      {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
      {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
      {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"hu", SystemLanguage::Hungarian},
      {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
      {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},
      {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
      {"no", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
      {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian},
      {"hr", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
      {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
      {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
      {"vi", SystemLanguage::Vietnamese},
  };
  for (const Row& row : kCodes) {
    if (code == row.code) return row.language;
  }
  return SystemLanguage::Unknown;
}

// Starts from the headless facts, so whatever the system does not tell keeps its default value.
DeviceFacts DeviceFacts::Desktop(std::string packageFolder) {
  DeviceFacts f = Headless(std::move(packageFolder));
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages > 0 && pageSize > 0) {
    // Widened before multiplying, as the byte count can exceed a 32-bit long. For example, 2097152
    // pages of 4096 bytes give 8192 MB.
    f.systemMemoryMb = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
  }
  // The first variable that is set and not empty decides, even when its language turns out to be
  // Unknown; later ones are not consulted.
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(var);
    if (value && *value) {
      // LANGUAGE may list several, separated by ':'; the first counts.
      std::string_view v(value);
      f.systemLanguage = SystemLanguageFromLocale(v.substr(0, v.find(':')));
      break;
    }
  }
  return f;
}

DeviceFacts DeviceFacts::Headless(std::string packageFolder) {
  DeviceFacts f;
  f.packageFolder = std::move(packageFolder);
  // Follows from the product name, so changing that name later leaves this folder stale unless it
  // is worked out again, as --product does.
  f.persistentDataFolder = Device::DefaultPersistentDataFolder(f.productName);
  return f;
}

// Answers a reference to the shared record, so one that a caller holds shows the new values after
// Set or Reset.
const DeviceFacts& Device::Facts() { return Current(); }
void Device::Set(const DeviceFacts& facts) { Current() = facts; }
void Device::Reset() {
  Current() = DeviceFacts::Headless();
  g_dataFolderExplicit = false;
}

// Only builds the path and creates nothing. With XDG_DATA_HOME unset or empty, HOME "/home/player"
// and product "Demo", it answers "/home/player/.local/share/Demo"; without HOME, the path starts
// at the current folder.
std::string Device::DefaultPersistentDataFolder(std::string_view productName) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.local/share";
  }
  return base + "/" + std::string(productName);
}

// Must list the same names that ApplyOption handles; an option added to one needs adding to the
// other.
bool Device::IsOption(std::string_view name) {
  return name == "--screen" || name == "--dpi" || name == "--memory" || name == "--language" ||
         name == "--network" || name == "--product" || name == "--package" || name == "--data" || name == "--app-id";
}

// Checks the value before writing, so a refused option leaves the facts as they were. False with
// an error text means a bad value; false with an empty error means the name is not an option known
// here.
bool Device::ApplyOption(DeviceFacts& facts, std::string_view name, std::string_view value, std::string& error) {
  error.clear();
  const std::string v(value);
  if (name == "--screen") {
    // Splits at the first 'x': "1080x1920" gives 1080 and 1920, while "1080x1920x2" fails because
    // the second part is not wholly a number.
    const size_t x = value.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !ParseNumber(value.substr(0, x), w) || !ParseNumber(value.substr(x + 1), h) ||
        w <= 0 || h <= 0) {
      error = "--screen wants WIDTHxHEIGHT in pixels, got \"" + v + "\"";
      return false;
    }
    facts.screenWidth = w;
    facts.screenHeight = h;
    return true;
  }
  if (name == "--dpi") {
    float dpi = 0;
    if (!ParseNumber(value, dpi) || dpi < 0) {
      error = "--dpi wants a number of dots per inch (0 for unknown), got \"" + v + "\"";
      return false;
    }
    facts.dpi = dpi;
    return true;
  }
  if (name == "--memory") {
    int mb = 0;
    if (!ParseNumber(value, mb) || mb <= 0) {
      error = "--memory wants megabytes, got \"" + v + "\"";
      return false;
    }
    facts.systemMemoryMb = mb;
    return true;
  }
  if (name == "--language") {
    // A name as SystemLanguageName spells it, in any case (french, FRENCH), or a short code such as zh, ja, ar,
    // ru or zh_TW.
    std::optional<SystemLanguage> lang;
    // Stops short of Unknown, so that name cannot be asked for. Full names go first, which lets
    // "Chinese" stay Chinese while the code "zh" becomes ChineseSimplified below.
    for (int i = 0; i < static_cast<int>(SystemLanguage::Unknown) && !lang; ++i) {
      const std::string_view known = SystemLanguageName(static_cast<SystemLanguage>(i));
      const bool same = known.size() == value.size() &&
                        std::equal(known.begin(), known.end(), value.begin(), [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                        });
      if (same) lang = static_cast<SystemLanguage>(i);
    }
    // The locale lookup reads "C" and "POSIX" as English, which is not meant as a choice here, so
    // both are refused, as are single letters.
    if (!lang && value.size() >= 2 && value != "C" && value != "POSIX") {
      const SystemLanguage coded = SystemLanguageFromLocale(value);
      // A bare "zh" asks for the Chinese most players read: simplified.
      if (coded != SystemLanguage::Unknown) lang = coded == SystemLanguage::Chinese ? SystemLanguage::ChineseSimplified : coded;
    }
    if (!lang) {
      error = "--language wants a language name such as English or ChineseSimplified, got \"" + v + "\"";
      return false;
    }
    facts.systemLanguage = *lang;
    return true;
  }
  if (name == "--network") {
    if (value == "none") {
      facts.networkReachability = NetworkReachability::NotReachable;
    } else if (value == "carrier") {
      facts.networkReachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    } else if (value == "lan") {
      facts.networkReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    } else {
      error = "--network wants none, carrier or lan, got \"" + v + "\"";
      return false;
    }
    return true;
  }
  if (name == "--product") {
    // The name becomes the last part of the data folder's path, so a separator or a dot entry
    // would lead to another folder.
    if (value.empty() || value.find('/') != std::string_view::npos || value == "." || value == "..") {
      error = "--product wants a plain name, got \"" + v + "\"";
      return false;
    }
    facts.productName = v;
    // Makes the order of --product and --data irrelevant: the explicit folder wins either way.
    if (!g_dataFolderExplicit) facts.persistentDataFolder = DefaultPersistentDataFolder(v);
    return true;
  }
  if (name == "--app-id") {
    // Letters are listed rather than tested with isalnum, so the locale has no say; a hyphen is
    // refused.
    const bool plain = !value.empty() && value.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._") == std::string_view::npos;
    if (!plain) {
      error = "--app-id wants letters, digits, dots and underscores, got \"" + v + "\"";
      return false;
    }
    facts.applicationIdentifier = v;
    return true;
  }
  if (name == "--package" || name == "--data") {
    if (value.empty()) {
      error = std::string(name) + " wants a folder";
      return false;
    }
    if (name == "--package") {
      facts.packageFolder = v;
    } else {
      facts.persistentDataFolder = v;
      g_dataFolderExplicit = true;
    }
    return true;
  }
  // Reached only by a name that no branch above handles, with the error still empty.
  return false;
}

}  // namespace engine
