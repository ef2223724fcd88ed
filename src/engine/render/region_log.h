#pragma once
// The latest rectangles written into an image, each under the version number that write gave the image,
// so a GPU copy made at an older version can be brought up to date by sending only those rectangles
// instead of the whole image. The image keeps its own version: changes that are not rectangles (a resize,
// a plain "pixels changed") raise it without an entry here, which tells the copy to send everything.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// `Rect` is the owner's rectangle type; at most `kKept` of the latest entries are held.
template <typename Rect, size_t kKept>
class RegionLog {
 public:
  // Records `region` as the change that made `version` (versions rise by one per change); the oldest
  // entry goes when the log is full.
  void Add(uint64_t version, const Rect& region) {
    if (m_changes.size() >= kKept) m_changes.erase(m_changes.begin());
    m_changes.push_back({version, region});
  }

  // The rectangles written after `since`, oldest first, when every version from `since` + 1 up to
  // `current` is one of them; false (and `out` empty) when one of those versions has no rectangle here.
  bool Since(uint64_t since, uint64_t current, std::vector<Rect>& out) const {
    out.clear();
    if (since >= current) return true;
    size_t first = m_changes.size();
    while (first > 0 && m_changes[first - 1].version > since) --first;
    if (m_changes.size() - first != current - since) return false;
    for (size_t i = first; i < m_changes.size(); ++i) out.push_back(m_changes[i].region);
    return true;
  }

 private:
  struct Change {
    uint64_t version;
    Rect region;
  };
  std::vector<Change> m_changes;  // oldest first
};

}  // namespace engine
