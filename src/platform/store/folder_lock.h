#pragma once

#include <string>

namespace platform {

// Keeps other processes off a data folder. The system lets go when this process ends, however it ends.
class FolderLock {
 public:
  // Creates a missing folder, for its owner alone. Throws StoreError when it can't, or when the folder is taken.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace platform
