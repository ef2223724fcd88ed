#pragma once
// The content manifest's text. A JSON object:
//   {"version": "1.80.0",
//    "theme":       {"files": [{"index": "1", "path": "...", "md5": "...", "scale": "1234"}, ...],
//                    "levelDatas": [{"level": "7", "keys": [{"index": "1"}, ...]}, ...],
//                    "thumbnailLevelDatas": [...]},
//    "assetbundle": {... the same members ...}}
// with every number written as a string of decimal digits. Stored and served enciphered: Base64 of the
// text's DES-CBC (PKCS#7) cipher under the content cipher settings (save/cipher_settings.h).
//
// A manifest is readable only as a whole: an absent member, a null "version" or "keys", a number text
// that does not parse, a version that does not split into three parts, or a file path that is not a safe
// relative path (absolute, "..", "\", empty parts) makes it unreadable.

#include <optional>
#include <string>
#include <string_view>

#include "net/repository_data.h"

class ThemeJson {
 public:
  // Manifests are always stored enciphered.
  static constexpr bool m_isEncrypt = true;

  // The manifest, or nothing (logged "GetRepositorysDataByJson->" + the reason). With `isEncrypt`, a text
  // that does not decipher is read as it is, so a plain manifest reads too.
  static std::optional<RepositorysData> GetRepositorysDataByJson(std::string_view json, bool isEncrypt);
  // The manifest text (enciphered with `isEncrypt`). The bundle part's level lists are rebuilt from the
  // bundle tables first; a manifest without bundle files has no "assetbundle" and cannot be read back.
  static std::string GetJsonByRepositorysData(RepositorysData& data, bool isEncrypt);
};
