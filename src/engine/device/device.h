#pragma once
// Facts about the device the game runs on. Every fact can be set from the command line (see
// ApplyOption) or from a test (Device::Set); the headless backend starts from fixed values:
//
//   screen          1080 x 1920 pixels (portrait, 9:16)      --screen WxH
//   dpi             440                                        --dpi N       (0 means unknown)
//   system memory   3072 MB                                    --memory MB
//   system language English                                    --language NAME (a SystemLanguage name)
//   network         ReachableViaLocalAreaNetwork               --network none|carrier|lan
//   product name    "tilerunner"                               --product NAME
//   app identifier  "com.tilerunner.game"                      --app-id ID
//   package folder  the build's package folder                 --package DIR
//   data folder     $XDG_DATA_HOME/<product>, or ~/.local/share/<product> without XDG_DATA_HOME
//                                                              --data DIR
// The desktop answers (DeviceFacts::Desktop) start from the same values but measure the system memory and
// read the language from the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG); a window backend sets the
// screen it opens.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The system languages, named as the game's language code compares them ("English", "ChineseSimplified").
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
  Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
  Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
  Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
  ChineseTraditional, Unknown
};
const char* SystemLanguageName(SystemLanguage language);
// The language of a name (case-sensitive, as SystemLanguageName spells it); nothing for an unknown name.
std::optional<SystemLanguage> SystemLanguageFromName(std::string_view name);
// The language of a POSIX locale name such as "de_DE.UTF-8", "zh_TW" or "pt"; Unknown when the language
// is not in the enumeration, English for "C" and "POSIX".
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
const char* NetworkReachabilityName(NetworkReachability reachability);

struct DeviceFacts {
  int screenWidth = 1080;    // pixels
  int screenHeight = 1920;   // pixels
  float dpi = 440.0f;        // dots per inch; 0 when unknown
  int systemMemoryMb = 3072; // megabytes
  SystemLanguage systemLanguage = SystemLanguage::English;
  NetworkReachability networkReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string productName = "tilerunner";
  std::string applicationIdentifier = "com.tilerunner.game";  // the package identifier of the app
  std::string operatingSystem = "Linux";  // the system's name and version as it reports them
  std::string packageFolder;         // the read-only package built from content/
  std::string persistentDataFolder;  // writable; downloaded content, saves

  // The fixed values of the headless backend; the folders follow the rules above.
  static DeviceFacts Headless(std::string packageFolder = "package");
  // The desktop's own answers where it has them (memory, language), the headless values elsewhere.
  static DeviceFacts Desktop(std::string packageFolder = "package");
};

class Device {
 public:
  // The facts in use (DeviceFacts::Headless() until set).
  static const DeviceFacts& Facts();
  static void Set(const DeviceFacts& facts);
  // Back to DeviceFacts::Headless() (tests).
  static void Reset();

  static int ScreenWidth() { return Facts().screenWidth; }
  static int ScreenHeight() { return Facts().screenHeight; }
  static float Dpi() { return Facts().dpi; }
  static int SystemMemoryMb() { return Facts().systemMemoryMb; }
  static SystemLanguage Language() { return Facts().systemLanguage; }
  static const char* LanguageName() { return SystemLanguageName(Facts().systemLanguage); }
  static NetworkReachability Reachability() { return Facts().networkReachability; }
  static const std::string& ProductName() { return Facts().productName; }
  static const std::string& ApplicationIdentifier() { return Facts().applicationIdentifier; }
  static const std::string& OperatingSystem() { return Facts().operatingSystem; }
  static const std::string& PackageFolder() { return Facts().packageFolder; }
  static const std::string& PersistentDataFolder() { return Facts().persistentDataFolder; }

  // The persistent data folder for a product under the XDG rule above.
  static std::string DefaultPersistentDataFolder(std::string_view productName);

  // Applies one command-line option (name with its dashes, e.g. "--dpi", and its value) to `facts`.
  // Answers true when the option is a device option and the value is good; false with `error` set
  // when it is a device option with a bad value; false with `error` empty when it is not a device option.
  // Changing --product also moves a data folder that was not set explicitly.
  static bool ApplyOption(DeviceFacts& facts, std::string_view name, std::string_view value, std::string& error);
  static bool IsOption(std::string_view name);
};

}  // namespace engine
