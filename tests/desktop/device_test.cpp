/*
 * Exercises what the desktop program takes from its surroundings: the locale, the data folder with
 * its stored identifier, and the launcher that opens links. Environment variables belong to the
 * whole process, so the tests that read them set the ones they need first. The browser tests put a
 * small shell script in the launcher's place; it appends its arguments to a log, which is read
 * once the child processes are gone.
 */
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/device/browser.h"
#include "desktop/device/desktop_device.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace desktop {
namespace {

TEST(Locale, GivesTheCountryAndTheLanguagesName) {
  // A missing or empty country is filled in from the language, as ko gives KR and ja_ gives JP;
  // for eo neither country nor name is known.
  const std::pair<const char*, const char*> cases[] = {
      {"ja_JP.UTF-8", "JP Japanese"},     {"ko", "KR Korean"},         {"zh_CN.GB18030", "CN ChineseSimplified"},
      {"zh_TW", "TW ChineseTraditional"}, {"de_AT@euro", "AT German"}, {"eo", " Unknown"},
      {"C.UTF-8", "US English"},          {"POSIX", "US English"},     {"ja_", "JP Japanese"},
  };
  for (const auto& [name, expected] : cases) {
    const Locale locale = Locale::Parse(name);
    EXPECT_EQ(locale.country + " " + locale.LanguageName(), expected) << name;
  }
}

TEST(Locale, TheFirstVariableThatIsSetHolds) {
  // An empty variable counts as unset, so the search moves on to LC_MESSAGES.
  setenv("LC_ALL", "", 1);
  setenv("LC_MESSAGES", "ko_KR", 1);
  setenv("LANG", "ja_JP", 1);
  EXPECT_EQ(Locale::FromEnvironment().country, "KR");
}

TEST(DesktopDevice, TheDataFolderFollowsTheXdgRules) {
  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DefaultDataFolder(), "/data/tessik");
  setenv("XDG_DATA_HOME", "relative", 1);
  EXPECT_EQ(DefaultDataFolder(), "/home/player/.local/share/tessik");
  EXPECT_EQ(DesktopDevice("./saves/", {}).PersistentDataFolder(), std::filesystem::current_path() / "saves");
}

TEST(DesktopDevice, TheIdentifierBelongsToTheDataFolder) {
  const TemporaryFolder folder;
  const auto identifier = [&] { return DesktopDevice(folder.Path(), {}).UniqueIdentifier(); };
  const std::string first = identifier();
  EXPECT_EQ(identifier(), first);

  // A stored identifier of the wrong form is replaced by a new one, not returned or reported as an
  // error.
  folder.Write("device-id", "damaged");
  EXPECT_THAT(identifier(), testing::AllOf(testing::Ne(first), testing::MatchesRegex("[0-9a-f]{32}")));
}

class BrowserThreadTest : public testing::Test {
 protected:
  void SetUp() override {
    // Brackets around each argument make a split or shell-expanded link visible in the log.
    folder.Write("launcher", "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\n");
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
  }

  // What the launcher was given, once no child is left, not even as a zombie.
  std::string Launched() const {
    // WNOWAIT only looks at a finished child and leaves the reaping to the code under test; the
    // loop ends when waitid fails because no child remains.
    for (siginfo_t child; waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0;) usleep(1000);
    return folder.Read("launcher.log");
  }

  TemporaryFolder folder;
  std::string launcher = folder.PathOf("launcher");
};

TEST_F(BrowserThreadTest, AWebLinkIsPassedOnWordForWord) {
  EXPECT_TRUE(Browser("", launcher).Open("HTTPS://example.com/?a=$(id)&b=`id`;'"));
  EXPECT_EQ(Launched(), "[HTTPS://example.com/?a=$(id)&b=`id`;']");
}

TEST_F(BrowserThreadTest, AStoreLinkOpensTheStorePageAndAllElseIsRefused) {
  for (const char* link : {"market://details?id=x", "file:///etc/passwd", "--help", "/bin/sh", "javascript:http://x",
                           "http://", "http:///x", "http://x --flag", "http://x\n", ""}) {
    EXPECT_FALSE(Browser("", launcher).Open(link)) << link;
  }
  EXPECT_TRUE(Browser("https://store.example/tessik", launcher).Open("market://details?id=x"));
  // A single entry shows that the refused links started nothing.
  EXPECT_EQ(Launched(), "[https://store.example/tessik]");
}

TEST_F(BrowserThreadTest, AMissingLauncherIsReported) {
  const CapturedLog log;
  EXPECT_FALSE(Browser("", folder.PathOf("missing")).Open("https://example.com"));
  EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("https://example.com")));
}

}  // namespace
}  // namespace desktop
