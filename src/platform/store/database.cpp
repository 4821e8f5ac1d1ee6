/*
 * Wraps an SQLite connection and its statements, turning failed result codes into exceptions. A
 * statement is prepared, bound, then stepped, and its columns are read while Step returns true.
 * Statements must be gone before their Database, because sqlite3_close refuses to close a
 * connection that still has some.
 */
#include "platform/store/database.h"

#include <utility>

#include <sqlite3.h>

#include "platform/http/form.h"

namespace platform {
namespace {

// Sorts failures in two: DamagedDatabase when the file's content is at fault, and StoreError for
// the rest, such as a full disk or a locked file.
void Check(sqlite3* connection, int result) {
  switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return;
    case SQLITE_ERROR:  // Our SQL is fixed, so the file holds tables of another shape.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: throw DamagedDatabase(sqlite3_errmsg(connection));
    default: throw StoreError(sqlite3_errmsg(connection));
  }
}

int BindTo(sqlite3_stmt* statement, int parameter, int value) { return sqlite3_bind_int(statement, parameter, value); }

int BindTo(sqlite3_stmt* statement, int parameter, float value) {
  return sqlite3_bind_double(statement, parameter, value);
}

int BindTo(sqlite3_stmt* statement, int parameter, const std::string& value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the value needn't outlive the call.
  return sqlite3_bind_text64(statement, parameter, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Database::Statement::Statement(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

// SQLite counts parameters from 1, but columns from 0.
void Database::Statement::Bind(int parameter, const Store::Value& value) {
  const int result = std::visit([&](const auto& held) { return BindTo(statement_.get(), parameter, held); }, value);
  Check(sqlite3_db_handle(statement_.get()), result);
}

bool Database::Statement::Step() {
  if (sqlite3_step(statement_.get()) == SQLITE_ROW) return true;
  // Resetting returns the error of the failed step, or SQLITE_OK after the last row. It also
  // readies the statement to run again, with its bindings kept.
  Check(sqlite3_db_handle(statement_.get()), sqlite3_reset(statement_.get()));
  return false;
}

std::optional<Store::Value> Database::Statement::Column(int column) const {
  sqlite3_stmt* row = statement_.get();
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(row, column);
      // SQLite integers have 64 bits; one such as 3000000000 is reported as no value rather than
      // cut short.
      if (!std::in_range<int>(number)) return std::nullopt;
      return static_cast<int>(number);
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
      // The size is asked for after the text, as fetching the text may convert it and change its
      // length.
      return std::string(text, sqlite3_column_bytes(row, column));
    }
    // NULL and blobs.
    default: return std::nullopt;
  }
}

Database::Database(const std::string& path, Access access) : connection_(nullptr, sqlite3_close) {
  const bool readOnly = access == Access::ReadOnly;
  // Encoding keeps a "?" or "#" in the path from ending it early; SQLite decodes it again. With
  // immutable=1 SQLite takes no locks and looks for no changes, so the file must not change while
  // open.
  const std::string uri = "file:" + PercentEncode(path) + (readOnly ? "?immutable=1" : "");
  // Without SQLITE_OPEN_CREATE, a missing file is an error instead of a new, empty database.
  const int flags = SQLITE_OPEN_URI | (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &connection, flags, nullptr);
  // A failed open usually yields a connection too, so it is owned before Check can throw.
  connection_.reset(connection);
  Check(connection, result);
  // Closing then leaves a write-ahead log unmerged, unless MergeLogOnClose is called first.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void Database::Execute(const char* sql) {
  Check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

Database::Statement Database::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(connection_.get(), sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void Database::MergeLogOnClose() { sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr); }

}  // namespace platform
