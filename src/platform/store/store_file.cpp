#include "platform/store/store_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/runtime/log.h"

namespace platform {
namespace {

constexpr const char* LogSuffix = "-wal";

// Spares the shared-memory file that a write-ahead log otherwise needs.
constexpr const char* SoleUser = "PRAGMA locking_mode = EXCLUSIVE";

// With a write-ahead log a flush is one append that doesn't wait for the disk, so it fits into a frame. It survives the
// death of the process; a power cut can take the last flushes, but never half of one.
constexpr const char* SetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID)";

std::optional<std::uintmax_t> SizeOf(const std::string& path) {
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(path, missing);
  return missing ? std::nullopt : std::optional(size);
}

void CheckIntegrity(Database& database) {
  Database::Statement check = database.Prepare("PRAGMA integrity_check(1)");
  if (!check.Step() || check.Column(0) != Store::Value("ok")) throw DamagedDatabase("it fails its integrity check");
}

}  // namespace

StoreFile::StoreFile(const std::string& folder) : lock_(folder), path_(folder + "/settings.db") {}

Store::Values StoreFile::Load() {
  try {
    return Read();
  } catch (const DamagedDatabase& damage) {
    SetAside(damage);
    return {};
  } catch (const StoreError& error) {
    // Starting empty would soon write defaults over what may be a sound file.
    throw StoreError(fmt::format("{} can't be read: {}", path_, error.what()));
  }
}

Store::Values StoreFile::Read() {
  if (access(path_.c_str(), F_OK) != 0 && errno == ENOENT) return {};

  // A log is there only when the last game was killed. Without one, reading must work in a read-only folder too.
  const bool hasLog = SizeOf(path_ + LogSuffix).value_or(0) > 0;
  Database database(path_, hasLog ? Database::Access::ReadWrite : Database::Access::ReadOnly);
  database.Execute(SoleUser);
  CheckIntegrity(database);
  // A game killed in its very first flush leaves a file without tables.
  if (!database.Prepare("SELECT 1 FROM sqlite_schema").Step()) return {};

  Store::Values values;
  for (Database::Statement rows = database.Prepare("SELECT key, value FROM settings"); rows.Step();) {
    std::optional<Store::Value> key = rows.Column(0);
    std::optional<Store::Value> value = rows.Column(1);
    if (!key || !value || !std::holds_alternative<std::string>(*key)) continue;
    values.emplace(std::get<std::string>(std::move(*key)), std::move(*value));
  }
  database.MergeLogOnClose();
  return values;
}

void StoreFile::Save(const Store::Values& values, const Store::Keys& changed) {
  try {
    if (!database_) OpenForWriting();
    Write(values, changed);
  } catch (const StoreError& error) {
    database_.reset();
    throw StoreError(fmt::format("{}: {}", path_, error.what()));
  }
}

void StoreFile::OpenForWriting() {
  // SQLite would create the file readable by all. Its log takes the file's rights.
  const int file = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file < 0) throw StoreError(std::strerror(errno));
  fchmod(file, S_IRUSR | S_IWUSR);
  close(file);

  database_.emplace(path_, Database::Access::ReadWrite);
  database_->Execute(SoleUser);
  database_->Execute(SetUp);
  database_->MergeLogOnClose();
}

void StoreFile::Write(const Store::Values& values, const Store::Keys& changed) {
  Database::Statement put = database_->Prepare("INSERT OR REPLACE INTO settings VALUES (?, ?)");
  Database::Statement erase = database_->Prepare("DELETE FROM settings WHERE key = ?");
  database_->Execute("BEGIN");
  for (const std::string& key : changed) {
    const auto found = values.find(key);
    Database::Statement& statement = found == values.end() ? erase : put;
    statement.Bind(1, key);
    if (found != values.end()) statement.Bind(2, found->second);
    statement.Step();
  }
  database_->Execute("COMMIT");
}

void StoreFile::SetAside(const DamagedDatabase& damage) {
  std::string aside = path_ + ".damaged";
  for (int number = 2; SizeOf(aside); ++number) aside = fmt::format("{}.damaged-{}", path_, number);

  // The log goes first: left behind, it would be played into the new file.
  for (const char* suffix : {LogSuffix, ""}) {
    if (std::rename((path_ + suffix).c_str(), (aside + suffix).c_str()) == 0 || errno == ENOENT) continue;
    throw StoreError(fmt::format("{} is damaged and can't be set aside: {}", path_, std::strerror(errno)));
  }
  engine::Log(engine::LogLevel::Warning, fmt::format("{} is damaged ({}); it is kept as {} and the game starts fresh",
                                                     path_, damage.what(), aside));
}

}  // namespace platform
