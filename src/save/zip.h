#pragma once
// Packing files and folders into zip archives and unpacking archives into folders.
//
// Archives are written at compression level 6 with "/" between folders and the local time of packing on each
// entry; an empty archive name means the source path + ".zip". Unpacking never writes outside its target
// folder: an entry whose path is absolute or leads out of the target (after "\" is read as "/") is skipped
// with a log line and the rest goes on. Each unpacked file is written under a temporary name and renamed, so
// a failure leaves the file it would have replaced.

#include <string>

class Zip {
 public:
  // The block size in which packed files are copied (10 MiB).
  static inline int avg = 10485760;

  static bool CreatZip(const std::string& FileToZip, const std::string& ZipedFile) {
    return CreatZip(FileToZip, ZipedFile, std::string());
  }
  // A folder is packed with its name as the archive's top folder, a file on its own; anything else gives false.
  static bool CreatZip(const std::string& FileToZip, const std::string& ZipedFile, const std::string& Password);
  // Packs the folder's content without the folder itself; false when the folder does not exist. Raises FileError.
  static bool ZipNo(const std::string& FolderToZip, const std::string& ZipedFile);
  // Unpacks into unZipDir (empty: the archive's own folder). True, or raises FileError / FileNotFoundError.
  static bool UnZip(const std::string& zipFilePath, const std::string& unZipDir);
};
