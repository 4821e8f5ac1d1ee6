#include <csignal>
#include <random>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/store.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

constexpr int Slots = 10;

// Of changing length and several pages together, so that half a flush would show.
std::string RecordOf(int generation) {
  return generation == 0 ? "" : std::string(generation * 997 % 5000, 'x') + std::to_string(generation);
}

// Opens, saves a few times and closes, over and over: a kill can meet any of the three.
[[noreturn]] void SaveForever(const std::string& folder, volatile int& lastFlushed) {
  constexpr int FlushesPerRun = 20;
  // Should the test itself be killed, this process must not go on without it.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (;;) {
    Store store(folder);
    for (int flush = 0; flush < FlushesPerRun; ++flush) {
      const int generation = store.GetInt("generation") + 1;
      store.SetInt("generation", generation);
      for (int slot = 0; slot < Slots; ++slot) store.SetString(std::to_string(slot), RecordOf(generation));
      store.Flush();
      lastFlushed = generation;
    }
  }
}

// Ten kills a run, each run at other moments: --gtest_repeat=20 makes it two hundred.
TEST(StoreKill, ReopensWithEverythingThatWasFlushed) {
  constexpr int Kills = 10;
  constexpr int LongestLifeMicroseconds = 40'000;
  const TemporaryFolder folder;
  const CapturedLog log;
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  volatile int& lastFlushed = *static_cast<int*>(shared);
  std::random_device random;

  // On a busy machine the first children may all die before they save.
  for (int kills = 0; kills < Kills || lastFlushed == 0; ++kills) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) [&]() noexcept { SaveForever(folder.Path(), lastFlushed); }();
    usleep(random() % LongestLifeMicroseconds);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const Store store(folder.Path());
    const int generation = store.GetInt("generation");
    ASSERT_GE(generation, +lastFlushed);
    for (int slot = 0; slot < Slots; ++slot) ASSERT_TRUE(store.GetString(std::to_string(slot)) == RecordOf(generation));
    ASSERT_TRUE(log.lines.empty()) << log.lines.front();
  }
  munmap(shared, sizeof(int));
}

}  // namespace
}  // namespace platform
