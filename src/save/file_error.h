#pragma once
// The one failure form of the file and zip helpers: an error whose message begins with the failed operation's
// label (for example "ReadAllText ------>"). Callers catch it; nothing in these helpers lets it reach the frame.

#include <stdexcept>
#include <string>

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that must exist does not (the zip helpers' missing-archive and missing-source cases).
class FileNotFoundError : public FileError {
 public:
  using FileError::FileError;
};
