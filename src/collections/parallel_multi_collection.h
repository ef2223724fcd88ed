/*
 * Turns several coordinates into one flat index and leaves storage, companions and change handling
 * to the parallel collection beneath. Pair, trio and braced forms become an index list; the
 * indexer checks the list, and one that passes is read or written at the flat index it yields. The
 * indexer is made during initialisation, ahead of the storage whose size it supplies, so a derived
 * class must initialise before a cell is accessed.
 */
#pragma once
// Grids whose cells also carry a companion (a flag, a Tri or a Quad), built on the parallel collections:
// writing a cell's value resets its companion.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "collections/multi_collection.h"
#include "collections/parallel_collection.h"

namespace ArrayUtils {

template <class T1, class T2>
class ClassTypeParallelMultiCollection : public ClassTypeParallelCollectionLight<T1, T2> {
  using Base = ClassTypeParallelCollectionLight<T1, T2>;

 public:
  using Base::Item;
  using Base::SetItem;
  using Base::ToString;

  // A refused list reads as a default-constructed value. Without the using declarations above,
  // these overloads would hide the inherited single-index forms.
  T1 Item(const std::vector<int>& indices) {
    int single;
    return CanGetIndex(indices, single) ? Base::Get(single) : T1{};
  }
  void SetItem(const std::vector<int>& indices, const T1& value) {
    int single;
    if (CanGetIndex(indices, single)) Base::Set(single, value);
  }
  // `grid.Item({2, 1})` reads as an index list rather than as a pair or a trio.
  T1 Item(std::initializer_list<int> indices) { return Item(std::vector<int>(indices)); }
  // The explicit vector selects the list overload; handing the initializer_list on as it is would
  // pick this overload again and recurse without end.
  void SetItem(std::initializer_list<int> indices, const T1& value) { SetItem(std::vector<int>(indices), value); }
  T1 Item(MathUtils::IntPair indexPair) { return Item(detail::PairList(indexPair)); }
  void SetItem(MathUtils::IntPair indexPair, const T1& value) { SetItem(detail::PairList(indexPair), value); }
  T1 Item(MathUtils::IntTrio indexTrio) { return Item(detail::TrioList(indexTrio)); }
  void SetItem(MathUtils::IntTrio indexTrio, const T1& value) { SetItem(detail::TrioList(indexTrio), value); }

  int ToIndex(const std::vector<int>& indices) const { return indexer->ToIndex(indices); }
  std::vector<int> ToIndices(int singleIndex) const { return indexer->ToIndices(singleIndex); }
  const MultiIndexer& Indexer() const { return *indexer; }

  // The grid of "value : companion" entries.
  std::string ToString() const override {
    std::string text;
    if (!Base::CanReturnString(text)) return text;
    // Runs over the grid's size, not the stored length. With 6 cells and 2 stored values, cells 0
    // and 1 go through EntryToString, which reads storage unchecked, and cells 2 to 5 show the
    // default value's text beside their companion.
    for (int s = 0; s < indexer->Size(); ++s) {
      if (s > 0) text += indexer->GetSeperatorFor(s);
      text +=
          s < Base::length() ? Base::EntryToString(s) : DefaultText<T1>() + " : " + ElementText(Base::GetParallel(s));
    }
    return text;
  }

 protected:
  ClassTypeParallelMultiCollection() = default;

  void InitializeParallelMultiCollection(const std::vector<int>& dimensions, bool startFull, std::string classCode,
                                         std::string className) {
    // Must come first: the next line takes the storage size from the indexer.
    indexer.emplace(dimensions);
    Base::InitializeParallelCollection(indexer->Size(), startFull, std::move(classCode), std::move(className));
  }
  void InitializeParallelMultiCollection(MathUtils::IntPair dimensions, bool startFull, std::string classCode,
                                         std::string className) {
    InitializeParallelMultiCollection(detail::PairList(dimensions), startFull, std::move(classCode),
                                      std::move(className));
  }
  void InitializeParallelMultiCollection(MathUtils::IntTrio dimensions, bool startFull, std::string classCode,
                                         std::string className) {
    InitializeParallelMultiCollection(detail::TrioList(dimensions), startFull, std::move(classCode),
                                      std::move(className));
  }

  // Callers pass an uninitialised singleIndex, so they may read it only after a true answer.
  bool CanGetIndex(const std::vector<int>& indices, int& singleIndex) const {
    return indexer->CanGetIndex(indices, singleIndex);
  }

  // Empty until initialisation supplies the dimensions, and dereferenced without a check
  // throughout this class.
  std::optional<MultiIndexer> indexer;
};

}  // namespace ArrayUtils
