/*
 * Builds two paths under the device's persistent data folder once each and returns references to
 * the same strings afterwards.
 */
#include "save/file_path_def.h"

#include "engine/device/device.h"

const std::string& FilePathDef::m_pagePath() {
  static const std::string path = engine::Device::PersistentDataFolder() + "/ANDROID/Resources/";
  return path;
}

const std::string& FilePathDef::m_outDebugPath() {
  static const std::string path = engine::Device::PersistentDataFolder() + "/ANDROID/outLog.txt";
  return path;
}
