#pragma once
// The '/'-separated paths of child names that Transform::Find and Scene::Find follow ("state01/jiduan/lizi").

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

// The names of a path; empty parts (a leading, trailing or doubled '/') are left out.
std::vector<std::string_view> SplitObjectPath(std::string_view path);

// The descendant of from that parts[i], parts[i + 1], ... name, child by child, depth first with backtracking
// over repeated sibling names; from itself when no part is left. With activeOnly, only children active in the
// hierarchy are followed. Null when no descendant matches.
Transform* FindObjectPath(const Transform* from, const std::vector<std::string_view>& parts, std::size_t i,
                          bool activeOnly);

}  // namespace engine
