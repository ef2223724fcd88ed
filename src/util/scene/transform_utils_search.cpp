// The search half of TransformUtils: subtree lists, searches by name, prefix and tag, re-parenting,
// copies, and hiding by moving.

#include <cctype>

#include "app/core/debuger.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiate.h"
#include "util/math/error_strings.h"
#include "util/math/parse_utils.h"
#include "util/scene/transform_utils.h"

namespace {

// The node and its descendants in depth-first order, only those active in the hierarchy. An inactive
// node hides its whole subtree, so the walk stops there.
void CollectSubtree(engine::Transform* node, TransformUtils::TransformArray& out) {
  // The starting node is tested too, so an inactive root yields an empty list.
  if (!node->GetGameObject()->ActiveInHierarchy()) return;
  // The node goes in before its children, so the root of the walk is at index 0. GetChildren
  // relies on that to drop it.
  out.push_back(node);
  for (int i = 0, n = node->ChildCount(); i < n; ++i) CollectSubtree(node->GetChild(i), out);
}

// Builds a fresh list on each call, so callers may re-parent the nodes while going through it.
// Null gives an empty list.
TransformUtils::TransformArray SubtreeList(engine::Transform* node) {
  TransformUtils::TransformArray out;
  if (node) CollectSubtree(node, out);
  return out;
}

// Culture-independent case mapping; object names and tags are plain ASCII.
std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is required: tolower is undefined for negative values, which a plain
  // char may hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Search methods call this first, so that a failed search leaves null in the caller's pointer and
// not an earlier result. The out pointer itself may be null when only the bool is wanted.
void Clear(engine::Transform** found) {
  if (found) *found = nullptr;
}

// Stores the result and reports success in one step, so the out value and the returned bool cannot
// disagree.
bool Found(engine::Transform** out, engine::Transform* found) {
  if (out) *out = found;
  return found != nullptr;
}

}  // namespace

std::string TransformUtils::NumberedTransform::ToString() const {
  // Gives text such as "3. Wheel", or "3. Null" for an entry without a transform.
  return std::to_string(Number) + ". " + (Transform ? Transform->Name() : std::string("Null"));
}

std::optional<TransformUtils::TransformArray> TransformUtils::ToArray(
    const ArrayUtils::List<engine::Transform*>* list) {
  if (!list) return std::nullopt;
  TransformArray out;
  // The list's backing array can be longer than its contents, so only the first Length entries are
  // taken. An empty list gives an empty array, while a null list gives nullopt.
  for (engine::Transform* t : list->ToArray().first(static_cast<size_t>(list->Length()))) out.push_back(t);
  return out;
}

// ---- Children and parents ----------------------------------------------------------------------------------

std::optional<TransformUtils::TransformArray> TransformUtils::GetChildren(engine::Transform* parentTransform) {
  if (!parentTransform) return std::nullopt;
  TransformArray list = SubtreeList(parentTransform);
  // A size of 1 is the parent alone and 0 means the parent is inactive. Both give nullopt, so a
  // result that is present is never empty.
  if (list.size() < 2) return std::nullopt;
  list.erase(list.begin());
  return list;
}

bool TransformUtils::IsBarren(engine::Transform* parentTransform) {
  // Counts active nodes only. A parent whose children are all inactive is barren here although its
  // ChildCount is above 0.
  return !parentTransform || SubtreeList(parentTransform).size() < 2;
}

engine::Transform* TransformUtils::FindChild(engine::Transform* parentTransform, std::string_view childName) {
  if (!parentTransform) return nullptr;
  // The parent itself is a candidate and wins over its descendants, even when inactive. The match
  // is exact in case, unlike TryFind with a parent, which ignores case and never returns the
  // parent.
  if (parentTransform->Name() == childName) return parentTransform;
  const std::optional<TransformArray> children = GetChildren(parentTransform);
  if (!children) return nullptr;
  for (engine::Transform* child : *children) {
    if (child->Name() == childName) return child;
  }
  return nullptr;
}

void TransformUtils::TransferChildren(engine::Transform* oldParent, engine::Transform* newParent) {
  if (!oldParent || !newParent) {
    Debuger::LogError(ErrorStrings::ValueNull(oldParent, "oldParent", newParent, "newParent", {}));
    return;
  }
  if (oldParent == newParent) return;
  // The list is gathered before the first SetParent, so moving nodes out does not disturb the
  // loop.
  const std::optional<TransformArray> children = GetChildren(oldParent);
  if (!children) return;
  for (engine::Transform* child : *children) child->SetParent(newParent, true);
}

void TransformUtils::SwitchParents(engine::Transform* oldParent, engine::Transform* newParent, bool transferSiblings) {
  if (!oldParent || !newParent) {
    Debuger::LogError(ErrorStrings::ValueNull(oldParent, "oldParent", newParent, "newParent", {}));
    return;
  }
  // With a common parent there is nothing to swap. The method then ends before transferSiblings is
  // looked at, so no children move either.
  if (oldParent->Parent() == newParent->Parent()) return;
  // Saved before oldParent moves, because its Parent then already names the new place. With A
  // under P and B under Q, switching A and B puts A under Q and B under P; transferSiblings also
  // hands what GetChildren lists for A over to B.
  engine::Transform* oldParentsParent = oldParent->Parent();
  oldParent->SetParent(newParent->Parent(), true);
  if (transferSiblings) TransferChildren(oldParent, newParent);
  newParent->SetParent(oldParentsParent, true);
}

// ---- Copies ----------------------------------------------------------------------------------------------------

engine::Transform* TransformUtils::InstantiatePrefab(const engine::GameObject* prefab) {
  if (!prefab) {
    Debuger::LogError(ErrorStrings::ValueNull(prefab, "prefab"));
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*prefab);
  // A null result means either a null prefab, which is logged, or a failed copy, which is not
  // logged here.
  return copy ? copy->GetTransform() : nullptr;
}

engine::GameObject* TransformUtils::Duplicate(engine::GameObject* source, std::string_view newName) {
  if (!source) {
    Debuger::LogError(ErrorStrings::ValueNull(source, "source"));
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*source);
  if (!copy) return nullptr;
  engine::Transform* copyTransform = copy->GetTransform();
  engine::Transform* sourceTransform = source->GetTransform();
  // The copy joins the source's parent first, so that Align returns it there and the local scale
  // copied below is measured in the same space.
  copyTransform->SetParent(sourceTransform->Parent(), true);
  // An empty newName leaves the name that Instantiate gave the copy.
  if (!newName.empty()) copy->SetName(std::string(newName));
  Align(copyTransform, sourceTransform, engine::Vector3(0.0f), 0.0f, false);
  // Align covers position and rotation only. The scale is set after it because Align re-parents
  // the copy twice, which can alter its local scale.
  copyTransform->SetLocalScale(sourceTransform->LocalScale());
  return copy;
}

engine::Transform* TransformUtils::Duplicate(engine::Transform* source, std::string_view newName) {
  if (!source) {
    Debuger::LogError(ErrorStrings::ValueNull(source, "source"));
    return nullptr;
  }
  // Delegates to the GameObject version, so naming, parent and placement follow the same rules.
  engine::GameObject* copy = Duplicate(source->GetGameObject(), newName);
  return copy ? copy->GetTransform() : nullptr;
}

// ---- Name tests ---------------------------------------------------------------------------------------------------

bool TransformUtils::StartsWith(std::optional<std::string_view> text, std::optional<std::string_view> query,
                                std::optional<std::string>* remaining) {
  // Reset before any return, so no text is left over from an earlier call.
  if (remaining) remaining->reset();
  // An empty query matches nothing, so a prefix search with an empty name finds no objects instead
  // of all of them.
  if (!text || !query || text->empty() || query->empty() || text->size() < query->size()) return false;
  // Filled from the lengths alone, before the text is compared, so remaining has a meaning only
  // when the method returns true. "Wheel12" with the query "Wheel" leaves "12"; an exact match
  // leaves nullopt.
  if (remaining && text->size() > query->size()) *remaining = std::string(text->substr(query->size()));
  return text->compare(0, query->size(), *query) == 0;
}

// ---- Searches by name ---------------------------------------------------------------------------------------------

engine::Transform* TransformUtils::Find(std::string_view transformName) {
  engine::Transform* found = nullptr;
  TryFind(&found, transformName);
  return found;
}

bool TransformUtils::TryFind(engine::Transform** foundTransform, std::string_view transformName) {
  Clear(foundTransform);
  // Tries the name as given, then all lower case, then all upper case, and the first hit wins.
  // "Door" can therefore find "Door", "door" or "DOOR" but not "dOOR", and the query "door" does
  // not find "Door".
  for (const std::string& candidate : {std::string(transformName), Lower(transformName), Upper(transformName)}) {
    if (engine::GameObject* object = engine::GameObject::Find(candidate)) {
      return Found(foundTransform, object->GetTransform());
    }
  }
  return false;
}

engine::Transform* TransformUtils::Find(std::string_view transformName, engine::Transform* parent) {
  engine::Transform* found = nullptr;
  TryFind(&found, transformName, parent);
  return found;
}

bool TransformUtils::TryFind(engine::Transform** foundTransform, std::string_view transformName,
                             engine::Transform* parent) {
  Clear(foundTransform);
  // Without a parent the search covers the scene, with that overload's three spellings in place of
  // the full case-blind comparison used below.
  if (!parent) return TryFind(foundTransform, transformName);
  const std::string query = Lower(transformName);
  if (parent->ChildCount() == 0) Debuger::Log(std::string_view("Woo"));
  const std::optional<TransformArray> children = GetChildren(parent);
  if (!children) return false;
  // Depth-first order decides between equal names: a match deep under the first child comes before
  // a match that is the second child.
  for (engine::Transform* child : *children) {
    if (Lower(child->Name()) == query) return Found(foundTransform, child);
  }
  return false;
}

std::optional<TransformUtils::TransformArray> TransformUtils::FindAll(std::string_view transformName,
                                                                      engine::Transform* parent, bool sortByNumber) {
  if (!parent) {
    Debuger::LogError(std::string_view("TFUT: ERROR: Null transform passed to FindAll"));
    return std::nullopt;
  }
  // Both searches match by prefix and case, and both include the parent itself when its name fits.
  // No match gives nullopt.
  return sortByNumber ? SortedSearch(transformName, parent) : UnsortedSearch(transformName, parent);
}

std::optional<TransformUtils::TransformArray> TransformUtils::SortedSearch(std::string_view transformName,
                                                                           engine::Transform* parent) {
  if (!parent) {
    Debuger::LogError(std::string_view("TFUT: ERROR: Null transform passed to SortedSearch"));
    return std::nullopt;
  }
  // The subtree size is an upper bound on the matches, so it serves as the capacity of the list.
  const TransformArray subtree = SubtreeList(parent);
  ArrayUtils::List<NumberedTransform> found(static_cast<int>(subtree.size()));
  for (size_t i = 0; i < subtree.size(); ++i) {
    // Declared inside the loop, so each name starts without a remainder.
    std::optional<std::string> remaining;
    if (!StartsWith(subtree[i]->Name(), transformName, &remaining)) continue;
    // The number is whatever follows the prefix. Sorting on it puts "Wheel2" before "Wheel10",
    // which a text sort would reverse. In the fallback i is the index in the whole subtree, not
    // among the matches, so an unnumbered name at index 4 gets 1004.
    int number = 0;
    // An unnumbered name sorts after the numbered ones (while they stay below 1000), in found order.
    if (!remaining || !ParseUtils::CanParseToInt(*remaining, false, &number)) number = static_cast<int>(i) + 1000;
    found.Add(NumberedTransform(subtree[i], number));
  }
  const int n = found.Length();
  if (n == 0) return std::nullopt;
  // The backing array was sized for the whole subtree, so only the first n entries are real
  // matches.
  const std::span<NumberedTransform> stored = found.ToArray().first(static_cast<size_t>(n));
  std::vector<NumberedTransform> sorted(stored.begin(), stored.end());
  // A bubble sort that swaps only on a strictly greater number keeps equal numbers in found order.
  for (int pass = 1; pass < n; ++pass) {
    // After each pass the largest remaining number is in its final place, so the range shrinks by
    // one, and j + 1 stays inside it. The numbers 3, 1, 2 become 1, 3, 2 and then 1, 2, 3 in the
    // first pass.
    for (int j = 0; j < n - pass; ++j) {
      if (sorted[j].Number > sorted[j + 1].Number) std::swap(sorted[j], sorted[j + 1]);
    }
  }
  TransformArray out;
  out.reserve(sorted.size());
  for (const NumberedTransform& entry : sorted) out.push_back(entry.Transform);
  return out;
}

std::optional<TransformUtils::TransformArray> TransformUtils::UnsortedSearch(std::string_view transformName,
                                                                             engine::Transform* parent) {
  if (!parent) {
    Debuger::LogError(std::string_view("TFUT: ERROR: Null transform passed to UnsortedSearch"));
    return std::nullopt;
  }
  // The temporary list lives until the whole return expression is done, and the overload copies
  // the pointers into its own array, so the span does not outlive its data.
  return UnsortedSearch(transformName, std::span<engine::Transform* const>(SubtreeList(parent)));
}

std::optional<TransformUtils::TransformArray> TransformUtils::UnsortedSearch(
    std::string_view transformName, std::span<engine::Transform* const> transforms) {
  TransformArray out;
  for (engine::Transform* t : transforms) {
    // Null entries are skipped, so callers may pass a span with gaps. Results keep the order of
    // the input.
    if (t && StartsWith(t->Name(), transformName)) out.push_back(t);
  }
  if (out.empty()) return std::nullopt;
  return out;
}

// ---- Searches by tag ------------------------------------------------------------------------------------------------

engine::Transform* TransformUtils::FindWithTag(std::string_view transformName, std::string_view tag) {
  engine::Transform* found = nullptr;
  // No lower or upper spellings are passed, and the scene branch compares only with what it is
  // given. Name and tag must therefore match exactly here, although matchCase is false.
  SearchForTagged(&found, transformName, std::nullopt, std::nullopt, tag, std::nullopt, std::nullopt, nullptr, false);
  return found;
}

engine::Transform* TransformUtils::FindChildWithTag(std::string_view transformName, std::string_view tag,
                                                    engine::Transform* parent) {
  engine::Transform* found = nullptr;
  // With a parent the same arguments ignore case, because the subtree branch lowers both sides
  // itself. A null parent falls back to the exact scene search of FindWithTag.
  SearchForTagged(&found, transformName, std::nullopt, std::nullopt, tag, std::nullopt, std::nullopt, parent, false);
  return found;
}

bool TransformUtils::TryFindWithTag(engine::Transform** foundTransform, std::string_view transformName,
                                    std::string_view tag, bool matchCase) {
  return TryFindChildWithTag(foundTransform, transformName, tag, nullptr, matchCase);
}

bool TransformUtils::TryFindChildWithTag(engine::Transform** foundTransform, std::string_view transformName,
                                         std::string_view tag, engine::Transform* parent, bool matchCase) {
  if (matchCase) {
    return SearchForTagged(foundTransform, transformName, std::nullopt, std::nullopt, tag, std::nullopt, std::nullopt,
                           parent, true);
  }
  // Kept in named locals because SearchForTagged takes views, which must stay valid for the whole
  // call.
  const std::string nameLower = Lower(transformName);
  const std::string nameUpper = Upper(transformName);
  const std::string tagLower = Lower(tag);
  const std::string tagUpper = Upper(tag);
  return SearchForTagged(foundTransform, transformName, nameLower, nameUpper, tag, tagLower, tagUpper, parent, false);
}

bool TransformUtils::SearchForTagged(engine::Transform** foundTransform, std::string_view transformName,
                                     std::optional<std::string_view> transformNameLower,
                                     std::optional<std::string_view> transformNameUpper, std::string_view tag,
                                     std::optional<std::string_view> tagLower, std::optional<std::string_view> tagUpper,
                                     engine::Transform* parent, bool matchCase) {
  Clear(foundTransform);
  // The scene branch asks the engine by tag and then filters by name. The subtree branch below
  // walks the descendants and tests both on each node.
  if (!parent) {
    std::vector<engine::GameObject*> tagged = engine::GameObject::FindGameObjectsWithTag(tag);
    // Another spelling of the tag is tried only while no object at all has been found. If objects
    // carry the tag as given but none has the right name, the lower and upper forms are not tried.
    if (!matchCase && tagged.empty() && tagLower) tagged = engine::GameObject::FindGameObjectsWithTag(*tagLower);
    if (!matchCase && tagged.empty() && tagUpper) tagged = engine::GameObject::FindGameObjectsWithTag(*tagUpper);
    for (engine::GameObject* object : tagged) {
      const std::string& name = object->Name();
      // The variants are tested whenever they are present, whatever matchCase says, so a caller
      // wanting an exact match has to pass nullopt for them, as TryFindChildWithTag does.
      if (name == transformName || (transformNameLower && name == *transformNameLower) ||
          (transformNameUpper && name == *transformNameUpper)) {
        return Found(foundTransform, object->GetTransform());
      }
    }
    return false;
  }
  const std::optional<TransformArray> children = GetChildren(parent);
  if (!children) return false;
  // Here the lower and upper arguments are not used. Folding both sides makes mixed spellings
  // match too: "bOSS" fits "Boss" here but not in the scene branch.
  const std::string tagQuery = matchCase ? std::string(tag) : Lower(tag);
  const std::string nameQuery = matchCase ? std::string(transformName) : Lower(transformName);
  for (engine::Transform* child : *children) {
    const std::string& childTag = child->Tag();
    // Untagged nodes are passed over before the comparison, so an empty tag finds nothing under a
    // parent.
    if (childTag.empty()) continue;
    if ((matchCase ? childTag : Lower(childTag)) != tagQuery) continue;
    if ((matchCase ? child->Name() : Lower(child->Name())) == nameQuery) return Found(foundTransform, child);
  }
  return false;
}

TransformUtils::TransformArray TransformUtils::FindAllTagged(std::string_view tag) {
  // The tag is looked up exactly as given, without the other spellings SearchForTagged may try.
  return ToTransforms(engine::GameObject::FindGameObjectsWithTag(tag));
}

// ---- Visibility ------------------------------------------------------------------------------------------------------

void TransformUtils::SetVisibility(engine::Transform* item, bool show, bool preVerified) {
  // preVerified only skips the caller's check; a null item is still never touched.
  if (!item) return;
  // Hides by shifting the item along local x, so it stays active and the subtree searches still
  // find it.
  engine::Vector3 p = item->LocalPosition();
  if (show) {
    // The threshold tells hidden from shown, so a repeated call does not shift the item again.
    // Shown items must have x above it, and x minus hideDistance must fall below it. Taking 1000
    // and -500 purely as sample values, x 20 hides at -980, a second hide does nothing, and
    // showing brings back 20.
    if (p.x < hideCheckDistance) {
      p.x += hideDistance;
      item->SetLocalPosition(p);
    }
  } else if (p.x > hideCheckDistance) {
    p.x -= hideDistance;
    item->SetLocalPosition(p);
  }
}
