/*
 * Forwards each typed read, write and deletion to the engine's store when m_Is_Enable is on and
 * answers locally when it is off. The shorter read overloads only add a default (0, 0.0 or empty
 * text) and call the longer ones, so the switch is tested in one place per type. Flush, the status
 * queries and Batch do not consult the switch and reach the store in either state.
 */
#include "save/player_prefences.h"

#include "engine/prefs/pref_store.h"

namespace {
// These win over the caller's default: with the switch off, GetInt(key, 50) answers -1, not 50.
constexpr int kOffInt = -1;
constexpr float kOffFloat = -1.0f;
}  // namespace

int PlayerPrefences::GetInt(std::string_view key) { return GetInt(key, 0); }

int PlayerPrefences::GetInt(std::string_view key, int defaultValue) {
  return m_Is_Enable ? engine::Prefs().GetInt(key, defaultValue) : kOffInt;
}

float PlayerPrefences::GetFloat(std::string_view key) { return GetFloat(key, 0.0f); }

float PlayerPrefences::GetFloat(std::string_view key, float defaultValue) {
  return m_Is_Enable ? engine::Prefs().GetFloat(key, defaultValue) : kOffFloat;
}

std::string PlayerPrefences::GetString(std::string_view key) { return GetString(key, {}); }

std::string PlayerPrefences::GetString(std::string_view key, std::string_view defaultValue) {
  return m_Is_Enable ? engine::Prefs().GetString(key, defaultValue) : std::string();
}

bool PlayerPrefences::HasKey(std::string_view key) { return m_Is_Enable && engine::Prefs().HasKey(key); }

void PlayerPrefences::SetInt(std::string_view key, int value) {
  if (m_Is_Enable) engine::Prefs().SetInt(key, value);
}

void PlayerPrefences::SetFloat(std::string_view key, float value) {
  if (m_Is_Enable) engine::Prefs().SetFloat(key, value);
}

void PlayerPrefences::SetString(std::string_view key, std::string_view value) {
  if (m_Is_Enable) engine::Prefs().SetString(key, value);
}

void PlayerPrefences::DeleteKey(std::string_view key) {
  if (m_Is_Enable) engine::Prefs().DeleteKey(key);
}

void PlayerPrefences::DeleteAll() {
  if (m_Is_Enable) engine::Prefs().DeleteAll();
}

void PlayerPrefences::Save() {}

void PlayerPrefences::Flush() { engine::Prefs().Save(); }

bool PlayerPrefences::SavesRefused() { return engine::Prefs().SavesRefused(); }

std::string PlayerPrefences::SaveProblem() { return engine::Prefs().SaveProblem(); }

bool PlayerPrefences::ProgressUnreadable() { return engine::Prefs().ProgressUnreadable(); }

std::string PlayerPrefences::Describe() { return engine::Prefs().Describe(); }

// The store's address is kept so that the destructor ends the batch on the same store that began
// it.
PlayerPrefences::Batch::Batch() : m_store(&engine::Prefs()) { m_store->BeginBatch(); }

PlayerPrefences::Batch::~Batch() { m_store->EndBatch(); }
