#pragma once
// Where the table models get their file bytes from: the package, by resource path without extension.
// The loader is replaceable so the start-up can route table loading through the resource cache and tests
// can serve hand-made bytes.

#include <functional>
#include <string>

#include "data/local_bean.h"

namespace data {

// Answers the bytes of the resource at a path, or null when the package has no such resource.
using TableBytesLoader = std::function<TableBytes(const std::string& resourcePath)>;

// Installs a loader and answers the previous one; an empty loader restores the default, which asks the
// engine's resources for the package resource at the path, as a text resource, and takes its bytes.
TableBytesLoader SetTableBytesLoader(TableBytesLoader loader);

TableBytes LoadTableBytes(const std::string& resourcePath);

// Reads the file at `path` whole; null when it cannot be opened.
TableBytes ReadWholeFile(const std::string& path);

}  // namespace data
