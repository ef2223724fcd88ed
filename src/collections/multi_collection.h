#pragma once
// Grids of any number of dimensions stored flat in the collection base, addressed by a flat index, an
// index list (one index per dimension, or one element taken as a flat index), a pair or a trio. The
// dimensions are fixed at construction; every cell is an entry from the start.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "collections/multi_indexer.h"
#include "collections/smart_collection_light.h"
#include "util/math/int_pair.h"

namespace ArrayUtils {

namespace detail {
inline std::vector<int> PairList(MathUtils::IntPair pair) { return {pair.x, pair.y}; }
inline std::vector<int> TrioList(MathUtils::IntTrio trio) { return {trio.x, trio.y, trio.z}; }
}  // namespace detail

template <class T>
class ClassTypeMultiCollection : public ClassTypeSmartCollectionLight<T> {
  using Base = ClassTypeSmartCollectionLight<T>;

 public:
  using Base::Item;
  using Base::SetItem;
  using Base::ToString;

  // A refused index list reads the default value; the indexer has logged why.
  T Item(const std::vector<int>& indices) {
    int single;
    return indexer->CanGetIndex(indices, single) ? Base::Get(single) : T{};
  }
  void SetItem(const std::vector<int>& indices, const T& value) {
    int single;
    if (indexer->CanGetIndex(indices, single)) Base::Set(single, value);
  }
  // `grid.Item({2, 1})` reads as an index list rather than as a pair or a trio.
  T Item(std::initializer_list<int> indices) { return Item(std::vector<int>(indices)); }
  void SetItem(std::initializer_list<int> indices, const T& value) { SetItem(std::vector<int>(indices), value); }
  T Item(MathUtils::IntPair indexPair) { return Item(detail::PairList(indexPair)); }
  void SetItem(MathUtils::IntPair indexPair, const T& value) { SetItem(detail::PairList(indexPair), value); }
  T Item(MathUtils::IntTrio indexTrio) { return Item(detail::TrioList(indexTrio)); }
  void SetItem(MathUtils::IntTrio indexTrio, const T& value) { SetItem(detail::TrioList(indexTrio), value); }

  const MultiIndexer& Indexer() const { return *indexer; }

  // One line per value of the second index, ", " between neighbours, an empty line between layers.
  std::string ToString() const override {
    std::string text;
    if (!Base::CanReturnString(text)) return text;
    for (int s = 0; s < indexer->Size(); ++s) {
      if (s > 0) text += indexer->GetSeperatorFor(s);
      // Cells past the entries (after removals) show the default value.
      text += s < Base::length() ? ElementText(Base::Slot(s)) : DefaultText<T>();
    }
    return text;
  }

 protected:
  ClassTypeMultiCollection() = default;

  void InitializeSmartMultiCollection(const std::vector<int>& dimensions, bool startFull, std::string classCode,
                                      std::string className) {
    indexer.emplace(dimensions);
    Base::InitializeSmartCollection(indexer->Size(), startFull, std::move(classCode), std::move(className));
  }
  void InitializeSmartMultiCollection(MathUtils::IntPair dimensions, bool startFull, std::string classCode,
                                      std::string className) {
    InitializeSmartMultiCollection(detail::PairList(dimensions), startFull, std::move(classCode), std::move(className));
  }
  void InitializeSmartMultiCollection(MathUtils::IntTrio dimensions, bool startFull, std::string classCode,
                                      std::string className) {
    InitializeSmartMultiCollection(detail::TrioList(dimensions), startFull, std::move(classCode), std::move(className));
  }

  std::optional<MultiIndexer> indexer;
};

template <class T>
class MultiArray : public ClassTypeMultiCollection<T> {
 public:
  static constexpr const char* classCode = "MDAR";
  static constexpr const char* className = "Multi-Array";
  static constexpr bool startFull = true;

  explicit MultiArray(const std::vector<int>& dimensions) {
    this->InitializeSmartMultiCollection(dimensions, startFull, classCode, className);
  }
  explicit MultiArray(MathUtils::IntPair dimensions) {
    this->InitializeSmartMultiCollection(dimensions, startFull, classCode, className);
  }
  explicit MultiArray(MathUtils::IntTrio dimensions) {
    this->InitializeSmartMultiCollection(dimensions, startFull, classCode, className);
  }
};

}  // namespace ArrayUtils
