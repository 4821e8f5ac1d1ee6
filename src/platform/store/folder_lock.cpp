#include "platform/store/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/store/store.h"

namespace platform {

FolderLock::FolderLock(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code failure;
  if (fs::create_directories(folder, failure)) fs::permissions(folder, fs::perms::owner_all, failure);

  // The lock is on the folder itself, so that a read-only one can be locked too.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    const std::string reason = failure ? failure.message() : std::strerror(errno);
    throw StoreError(fmt::format("the data folder {} can't be opened: {}", folder, reason));
  }
  // Any other failure means a file system without locks, which is no reason not to play.
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw StoreError(fmt::format("another game is already running on {}", folder));
  }
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace platform
