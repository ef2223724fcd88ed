#pragma once
// Two fixed paths under the app's persistent data folder, computed on first use.

#include <string>

class FilePathDef {
 public:
  // The home-page picture cache.
  static const std::string& m_pagePath();
  // The debug output file (nothing in the game reads it).
  static const std::string& m_outDebugPath();
};
