#include "engine/render/render_events.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::pair<RenderEvents::Callback, int>>& Queue() {
  static std::vector<std::pair<RenderEvents::Callback, int>> queue;
  return queue;
}
}  // namespace

void RenderEvents::Issue(Callback callback, int eventId) {
  if (callback) Queue().emplace_back(std::move(callback), eventId);
}

void RenderEvents::RunPending() {
  // A callback may issue the next event; that one waits for the next draw.
  auto batch = std::move(Queue());
  Queue().clear();
  for (auto& [callback, id] : batch) callback(id);
}

int RenderEvents::PendingCount() { return static_cast<int>(Queue().size()); }
void RenderEvents::Clear() { Queue().clear(); }

}  // namespace engine
