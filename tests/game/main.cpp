// The game keeps process-wide state, as it expects to be started once. So every test gets a process of its own,
// also when this program is run by hand.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "game/child_process.h"

namespace {

// The tests that the flags select, as the framework itself reads them: listing the tests marks those that would run.
std::vector<std::string> SelectedTests() {
  std::fflush(stdout);
  const int output = dup(STDOUT_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  GTEST_FLAG_SET(list_tests, true);
  [[maybe_unused]] const int listed = RUN_ALL_TESTS();
  GTEST_FLAG_SET(list_tests, false);
  std::fflush(stdout);
  dup2(output, STDOUT_FILENO);
  close(nowhere);
  close(output);

  std::vector<std::string> names;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int k = 0; k < suite.total_test_count(); ++k) {
      const testing::TestInfo& test = *suite.GetTestInfo(k);
      if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const std::vector<std::string> names = SelectedTests();
  if (names.size() <= 1) return RUN_ALL_TESTS();

  int failed = 0;
  for (const std::string& name : names) {
    failed += !SucceedsInChildProcess([&] {
      // The test has been chosen, by its shard too, and runs whatever its name says.
      unsetenv("GTEST_TOTAL_SHARDS");
      unsetenv("GTEST_SHARD_INDEX");
      GTEST_FLAG_SET(also_run_disabled_tests, true);
      GTEST_FLAG_SET(filter, name);
      return RUN_ALL_TESTS() == 0;
    });
  }
  std::printf("%zu passed, %d failed\n", names.size() - failed, failed);
  return failed != 0;
}
