#pragma once
// LocalModel<T,Key>: one table read whole into its rows (file order) and an id map. The per-table
// ModelImpl classes derive from it and name the row type; the Model facades hold one each.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "app/core/debuger.h"
#include "data/local_bean.h"
#include "data/table_format.h"
#include "data/table_source.h"

namespace data {

// The big-endian int32 row count in the first four bytes of a table file (fewer bytes count as zeros).
inline int32_t ReadRowCount(std::string_view bytes) {
  uint32_t raw = 0;
  for (std::size_t i = 0; i < 4; ++i) raw = (raw << 8) | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
  return static_cast<int32_t>(raw);
}

// Reads the rows of one table file into `out`, appending each whole row, in file order. A damaged file
// (too short for its count, a string length below 2) ends the reading at the damaged row with one log
// line; the rows before it stay. Answers false when the file is missing, empty or damaged. Memory is
// never reserved by the stated count, so a bogus count cannot make the loader allocate.
template <class T>
bool ReadRows(const TableBytes& bytes, const std::string& resourcePath, std::vector<std::unique_ptr<T>>& out) {
  if (!bytes || bytes->empty()) return false;
  try {
    if (bytes->size() < 4) {
      throw TableReadError("a table needs four bytes for its row count, the file has " +
                           std::to_string(bytes->size()));
    }
    const int32_t count = ReadRowCount(*bytes);
    if (count <= 0) return true;
    int32_t position = 4;
    for (int32_t i = 0; i < count; ++i) {
      auto row = std::make_unique<T>();
      position = row->readFromBytes(bytes, position);
      if (position <= 0) {
        throw TableReadError("row " + std::to_string(i) + " was refused by its reader");
      }
      out.push_back(std::move(row));
    }
    return true;
  } catch (const TableReadError& e) {
    Debuger::LogContentError(
        fmt::format("{0}: {1} ({2} whole rows kept)", resourcePath, e.what(), out.size()));
    return false;
  }
}

}  // namespace data

template <class T, class Key>
class LocalModel {
 public:
  virtual ~LocalModel() = default;

  // Every row in file order, duplicates of an id included: the model's own list.
  const std::vector<std::unique_ptr<T>>& GetAllElement() const { return beans; }
  // The last row with this key, or null.
  const T* GetElementById(const Key& key) const {
    const auto it = beansMap.find(key);
    return it == beansMap.end() ? nullptr : it->second;
  }

  // Loads the table and keys its rows. Derived classes call it from their constructor, once the virtual
  // operations it needs are theirs.
  void initialise() {
    ReadFromFile();
    ArrangeElements();
  }

 protected:
  LocalModel() = default;

  virtual std::unique_ptr<BeanBuilder> GetBuilder() const = 0;
  virtual Key GetBeanKey(const T& bean) const = 0;

  virtual void ArrangeElements() {
    for (const auto& bean : beans) beansMap[GetBeanKey(*bean)] = bean.get();
  }

  bool ReadFromFile() {
    const std::string path = GetDbFileName(GetBuilder()->GetFilename());
    return data::ReadRows<T>(data::LoadTableBytes(path), path, beans);
  }

  static std::string GetDbFileName(const std::string& fileName) { return std::string(data::kTableFolder) + fileName; }

  static int32_t GetElementCount(const std::string& bytes) { return data::ReadRowCount(bytes); }

  std::vector<std::unique_ptr<T>> beans;
  std::unordered_map<Key, const T*> beansMap;
};

namespace data {

// The ModelImpl of one table: rows of type T keyed by their int32 `id`.
template <class T>
class TableModelImpl : public LocalModel<T, int32_t> {
 public:
  TableModelImpl() { this->initialise(); }

 protected:
  std::unique_ptr<BeanBuilder> GetBuilder() const override { return std::make_unique<T>(); }
  int32_t GetBeanKey(const T& bean) const override { return bean.id; }
};

// The facade of one table that the rest of the game holds; creating it loads the table.
template <class T, class Impl>
class TableModel {
 public:
  using Row = T;
  TableModel() : modelImpl(std::make_unique<Impl>()) {}
  virtual ~TableModel() = default;

  const T* GetElementById(int32_t id) const { return modelImpl->GetElementById(id); }
  const std::vector<std::unique_ptr<T>>& GetAllElements() const { return modelImpl->GetAllElement(); }

 protected:
  std::unique_ptr<Impl> modelImpl;
};

}  // namespace data
