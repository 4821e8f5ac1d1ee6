#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The file's content is at fault, and not the disk or the rights to it.
struct DamagedDatabase : StoreError {
  using StoreError::StoreError;
};

// The little of SQLite that the store needs. Every failure is a StoreError.
class Database {
 public:
  enum class Access { ReadWrite, ReadOnly };

  class Statement {
   public:
    // Parameters count from 1 and columns from 0, as in SQLite.
    void Bind(int parameter, const Store::Value& value);
    // False after the last row; the statement can then be bound and run again.
    bool Step();
    // None for what the store can't hold.
    std::optional<Store::Value> Column(int column) const;

   private:
    friend Database;
    explicit Statement(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  };

  // ReadOnly creates nothing beside the file, and so doesn't see its write-ahead log.
  Database(const std::string& path, Access access);

  void Execute(const char* sql);
  Statement Prepare(const char* sql);

  // Until this is called, closing leaves the file and its log as they are.
  void MergeLogOnClose();

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace platform
