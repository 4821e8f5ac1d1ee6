/*
 * Checks that the settings store keeps values, types and file rights through restarts, damaged
 * files, a full disk and a read-only folder. Most tests open a Store on a temporary folder, change
 * it and let it go, which saves whatever wasn't flushed, and then open another to see what reached
 * the disk. Only one store may hold a folder at a time, which is why so many live in inner scopes
 * or as temporaries. The captured log shows whether a problem was reported, and how often.
 */
#include "platform/store/store.h"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// While it lives, no file can grow beyond `bytes`, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default this signal ends the process when a file passes the limit. Ignored, it leaves the
    // write to fail with an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Keeps the hard limit as it was, since an ordinary process couldn't raise it again in the
    // destructor.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

class StoreTest : public testing::Test {
 protected:
  // Goes around the store, straight to its file, and creates the file if there is none.
  void RunSql(const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
  }

  TemporaryFolder folder;
  // Initialised from the folder, which therefore has to be declared first.
  std::string file = folder.PathOf("settings.db");
  CapturedLog log;
};

TEST_F(StoreTest, ValuesKeepTheirTypesAndBytesAcrossARestart) {
  // The characters ?, # and % have a meaning in a URI, and the parent folder doesn't exist yet.
  const std::string path = folder.PathOf("new/a ?#%20 folder");
  // Holds a quote that would end an SQL text, a zero byte and a byte that isn't UTF-8. The s
  // suffix keeps what follows the zero byte.
  const std::string awkward = "五目'); DROP TABLE settings;\0\xff"s;
  {
    Store store(path);
    store.SetInt("int", INT_MIN);
    store.SetFloat("whole", 2);
    store.SetFloat("tenth", 0.1f);
    store.SetString("digits", "12");
    store.SetString("empty", "");
    store.SetString(awkward, awkward);
  }
  const Store store(path);
  EXPECT_EQ(store.GetInt("int"), INT_MIN);
  EXPECT_EQ(store.GetFloat("whole"), 2);
  EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store.GetString("digits"), "12");
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_EQ(store.GetString(awkward), awkward);
  // A value read as another type gives the default and isn't converted, not even "12" or the float
  // 2.
  EXPECT_EQ(store.GetInt("digits", -1), -1);
  EXPECT_EQ(store.GetInt("whole", -1), -1);
  EXPECT_EQ(store.GetString("int", "default"), "default");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(StoreTest, DeletionsLastAndKeysAreListedByPrefix) {
  {
    Store store(folder.Path());
    store.SetInt("Stage0", 1);
    store.Flush();
    store.DeleteAll();
    // Stag is one letter short of the prefix and Stagf sorts right behind everything that starts
    // with it, so both ends of the range are tried.
    for (const char* key : {"Stage2", "Stag", "Stage1", "Stage3", "Stagf"}) store.SetInt(key, 1);
    store.Flush();
    // Isn't flushed by hand, so it is the closing of the store that must save it.
    store.DeleteKey("Stage3");
  }
  EXPECT_THAT(Store(folder.Path()).KeysWithPrefix("Stage"), ElementsAre("Stage1", "Stage2"));
}

TEST_F(StoreTest, WritingAnUnchangedValueLeavesNothingToFlush) {
  Store store;
  store.SetInt("level", 3);
  store.Flush();
  store.SetInt("level", 3);
  store.DeleteKey("missing");
  EXPECT_FALSE(store.HasUnflushedChanges());
  // The number is equal but the type isn't, so this counts as a change.
  store.SetFloat("level", 3);
  EXPECT_TRUE(store.HasUnflushedChanges());
}

TEST_F(StoreTest, OnlyTheOwnerCanReadItsFiles) {
  Store store(folder.Path());
  store.SetInt("level", 3);
  store.Flush();
  ASSERT_TRUE(fs::exists(file));
  // The store is still open, so files that exist only while it runs are checked as well.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
  }
}

TEST_F(StoreTest, ASecondGameOnTheFolderIsRefused) {
  const Store first(folder.Path());
  EXPECT_THAT([&] { const Store second(folder.Path()); },
              testing::ThrowsMessage<StoreError>(HasSubstr("already running")));
}

TEST_F(StoreTest, EachDamagedFileIsSetAsideUntouched) {
  Store(folder.Path()).SetString("record", std::string(20'000, 'x'));
  const std::string sound = folder.Read("settings.db");
  // Leaves a sound database that lacks the store's own table. It is read back below as the fourth
  // kind of damage.
  fs::remove(file);
  RunSql("CREATE TABLE other (thing)");

  // The contents are gathered before the loop first overwrites the file. They are plain text, a
  // database cut in half, one with 64 bytes overwritten from offset 4096, and the foreign one.
  const std::pair<std::string, std::string> damaged[] = {
      {"settings.db.damaged", "no database at all"},
      {"settings.db.damaged-2", sound.substr(0, sound.size() / 2)},
      {"settings.db.damaged-3", std::string(sound).replace(4096, 64, 64, '\xff')},
      {"settings.db.damaged-4", folder.Read("settings.db")},
  };
  for (const auto& [aside, content] : damaged) {
    folder.Write("settings.db", content);
    log.lines.clear();
    Store(folder.Path()).SetInt("fresh", 1);
    // Opening once more finds only the fresh value and logs nothing, so a damaged file is reported
    // a single time.
    EXPECT_THAT(Store(folder.Path()).KeysWithPrefix(""), ElementsAre("fresh"));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr(aside)));
  }
  // Runs after all the rounds, to show that a later damaged file didn't replace one set aside
  // before.
  for (const auto& [aside, content] : damaged) EXPECT_TRUE(folder.Read(aside) == content) << aside;
}

TEST_F(StoreTest, RowsThatItCannotHoldReadAsMissing) {
  Store(folder.Path()).SetInt("good", 1);
  // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits. The last row has a
  // blob for its key.
  RunSql("INSERT INTO settings VALUES ('huge', 4294967297), ('null', NULL), ('blob', x'00'), (x'01', 1)");
  EXPECT_THAT(Store(folder.Path()).KeysWithPrefix(""), ElementsAre("good"));
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndLosesNothing) {
  const std::string record(200'000, 'x');
  {
    Store store(folder.Path());
    store.SetInt("before", 1);
    store.Flush();
    {
      // The record of 200,000 bytes can't fit under this limit. Two flushes fail, but only one
      // line is logged.
      const FileSizeLimit full(50'000);
      store.SetString("record", record);
      store.Flush();
      store.SetInt("during", 2);
      store.Flush();
    }
    // The limit is lifted by now, and the values are still held in memory. Closing the store at
    // the end of this scope writes them.
    EXPECT_TRUE(store.HasUnflushedChanges());
  }
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("can't be saved")));
  const Store store(folder.Path());
  EXPECT_THAT(store.KeysWithPrefix(""), ElementsAre("before", "during", "record"));
  EXPECT_TRUE(store.GetString("record") == record);
}

TEST_F(StoreTest, AReadOnlyFolderIsReadAndSavedToOnceItIsWritable) {
  Store(folder.Path()).SetInt("level", 3);
  // Rights don't bind the superuser, so the test steps down from it.
  const uid_t user = geteuid();
  constexpr uid_t Nobody = 65534;
  if (user == 0) {
    // Changes only the effective user, so the test can return to its former one at the end.
    ASSERT_EQ(chown(folder.Path().c_str(), Nobody, -1) | chown(file.c_str(), Nobody, -1) | seteuid(Nobody), 0);
  }
  // SQLite has to create files beside the database in order to write, so a folder without the
  // write right is enough to stop a save.
  fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
  {
    Store store(folder.Path());
    store.SetInt("level", store.GetInt("level") + 1);
    store.Flush();
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("can't be saved")));
    // Has to come before the store closes, because that last save is the one that brings the 4 to
    // the disk.
    fs::permissions(folder.Path(), fs::perms::owner_all);
  }
  EXPECT_EQ(Store(folder.Path()).GetInt("level"), 4);
  EXPECT_EQ(seteuid(user), 0);
}

}  // namespace
}  // namespace platform
