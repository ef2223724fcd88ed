/*
 * Keeps one process-wide list of callbacks and runs those of a given phase in registration order.
 * Callbacks may change the list while it is being walked, so Unregister only marks an entry with
 * id 0, and Run erases the marked ones after its pass. Until then the other methods treat id 0 as
 * absent.
 */
#include "engine/app/frame_systems.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/log.h"

namespace engine {

namespace {
struct Entry {
  FrameSystems::Id id;
  FramePhase phase;
  std::string name;
  std::function<void()> system;
};

// Built on first use, so a static initialiser in another source file can already register a
// system.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}
FrameSystems::Id g_nextId = 1;
}  // namespace

FrameSystems::Id FrameSystems::Register(FramePhase phase, std::string name, std::function<void()> system) {
  if (!system) {
    LogError(fmt::format("FrameSystems: \"{0}\" has no function", name));
    return 0;
  }
  const Id id = g_nextId++;
  Entries().push_back({id, phase, std::move(name), std::move(system)});
  return id;
}

void FrameSystems::Unregister(Id id) {
  auto& entries = Entries();
  for (auto& e : entries) {
    // Erasing here would shift later entries under Run's index and make it skip one.
    if (e.id == id) e.id = 0;  // removed after the current pass
  }
}

int FrameSystems::Count() {
  const auto& entries = Entries();
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.id != 0; }));
}

bool FrameSystems::IsRegistered(Id id) {
  const auto& entries = Entries();
  return id != 0 && std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
}

void FrameSystems::Clear() { Entries().clear(); }

void FrameSystems::Run(FramePhase phase) {
  auto& entries = Entries();
  // By index and on a copy of the function: systems may register or unregister others while they run.
  const size_t n = entries.size();
  // The count is taken before the pass, so a system registered during it waits for the next Run.
  // The second bound matters when a system calls Clear.
  for (size_t i = 0; i < n && i < entries.size(); ++i) {
    if (entries[i].id == 0 || entries[i].phase != phase) continue;
    // A registration inside the call can reallocate the list, which would destroy the function
    // while it runs.
    std::function<void()> system = entries[i].system;
    const std::string name = entries[i].name;
    try {
      system();
    } catch (const std::exception& e) {
      LogError(fmt::format("FrameSystems: \"{0}\" failed: {1}", name, e.what()));
    }
  }
  entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.id == 0; }),
                entries.end());
}

}  // namespace engine
