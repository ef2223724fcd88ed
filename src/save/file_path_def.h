#pragma once
// Two fixed paths under the app's persistent data folder, computed on first use.

#include <string>

class FilePathDef {
 public:
  // The home-page picture cache.
  // Kept without a caller: one of the operations FilePathDef offers; nothing in the game uses it yet.
  static const std::string& m_pagePath();
  // The debug output file (nothing in the game reads it).
  // Kept without a caller: one of the operations FilePathDef offers; nothing in the game uses it yet.
  static const std::string& m_outDebugPath();
};
