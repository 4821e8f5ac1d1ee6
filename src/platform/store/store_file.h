#pragma once

#include <optional>
#include <string>

#include "platform/store/database.h"
#include "platform/store/folder_lock.h"
#include "platform/store/store.h"

namespace platform {

// The durable side of a Store: settings.db in a data folder that this process has to itself.
class StoreFile {
 public:
  explicit StoreFile(const std::string& folder);

  Store::Values Load();
  // One transaction. A changed key that has no value is deleted.
  void Save(const Store::Values& values, const Store::Keys& changed);

 private:
  Store::Values Read();
  void OpenForWriting();
  void Write(const Store::Values& values, const Store::Keys& changed);
  void SetAside(const DamagedDatabase& damage);

  FolderLock lock_;
  std::string path_;
  // Opened by the first Save, and again after one that failed.
  std::optional<Database> database_;
};

}  // namespace platform
