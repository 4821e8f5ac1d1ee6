// The game keeps process-wide state, as it expects to be started once. So every test gets a process of its own,
// also when this program is run by hand.

#include <string>
#include <vector>

#include <fnmatch.h>
#include <gmock/gmock.h>

#include "game/child_process.h"

namespace {

std::vector<std::string> TestsMatching(const std::string& pattern) {
  std::vector<std::string> names;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int k = 0; k < suite.total_test_count(); ++k) {
      const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(k)->name();
      if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(name);
    }
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const std::vector<std::string> names = TestsMatching(GTEST_FLAG_GET(filter));
  if (names.size() <= 1 || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  int failed = 0;
  for (const std::string& name : names) {
    GTEST_FLAG_SET(filter, name);
    failed += !SucceedsInChildProcess([] { return RUN_ALL_TESTS() == 0; });
  }
  std::printf("%zu passed, %d failed\n", names.size() - failed, failed);
  return failed != 0;
}
