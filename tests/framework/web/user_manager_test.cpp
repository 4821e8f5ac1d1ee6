/*
 * Checks where the user's identifier is kept: in a text file that outlasts the store, and in the
 * store for when the file is absent, empty or cannot be written. Fake Java classes and the
 * device's data folder decide where the file goes.
 */
#include "framework/web/user/user_manager.h"

#include <filesystem>

#include "framework/web/user/file_extensions.h"
#include "support/scene_test.h"
#include "support/temporary_folder.h"

namespace {

using ZV::FileExtensions;
using ZV::User::UserManager;

class UserFile : public SceneTest {
 protected:
  // The base path is remembered between calls, so one left by an earlier test would point into
  // that test's folder.
  UserFile() { FileExtensions::ForgetBasePath(); }

  void ShareStorageAt(const std::string& path) {
    RecordingJavaClass& environment = services.AddJavaClass("android.os.Environment");
    RecordingJavaClass& directory = services.AddJavaClass("java.io.File");
    directory.results["getPath"] = path;
    environment.results["getExternalStorageDirectory"] = directory.New();
  }

  TemporaryFolder folder;
};

TEST_F(UserFile, ARegistrationOutlivesTheStore) {
  ShareStorageAt(folder.Path());
  services.http.Answer("/Register", R"({"eof":true,"user":{"GenerateId":"abc"}})");
  UserManager::Register({}, {});
  EXPECT_EQ(services.http.Last().form,
            (platform::Form{{"language", "English"}, {"appVer", "1.0.0"}, {"model", "Test Phone"}}));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/Zolvane/com.zolvane.tessik/GenerateId.txt"));

  bool failed = false;
  services.http.Answer("/Register", R"({"eof":true})");
  UserManager::Register({}, [&] { failed = true; });
  EXPECT_TRUE(failed) << "a reply without an identifier must not erase the one we have";

  // With the store emptied, the login can take abc only from the file.
  services.store.DeleteAll();
  UserManager::Login({}, {});
  EXPECT_EQ(services.http.Last("/Login").Field("generateId"), "abc");
}

TEST_F(UserFile, TheStoredCopyServesWhenTheFileCannot) {
  UserManager::SetGenerateId("no storage");
  EXPECT_EQ(UserManager::GenerateId(), "no storage");

  // No folder can be made below a device file, so the write fails and the store's copy has to
  // answer.
  ShareStorageAt("/dev/null");
  UserManager::SetGenerateId("unwritable");
  EXPECT_EQ(UserManager::GenerateId(), "unwritable");

  FileExtensions::ForgetBasePath();
  ShareStorageAt("");
  services.device.persistentDataFolder = folder.Path();
  // An empty file counts as no identifier, so the read falls back to the store.
  FileExtensions::WriteTextFile("GenerateId", "");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/GenerateId.txt"));
  EXPECT_EQ(UserManager::GenerateId(), "unwritable");
}

}  // namespace
