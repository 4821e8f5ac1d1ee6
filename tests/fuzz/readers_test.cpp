#include "fuzz/readers.h"

#include <gtest/gtest.h>

#include "support/captured_log.h"

// A seed that is no longer taken would leave the fuzzer knocking at the reader's first check.
TEST(Readers, TakeTheirSeedsAndSurviveHalfOfOne) {
  const CapturedLog quiet;
  for (const fuzz::Reader& reader : fuzz::Readers()) {
    for (const std::string& seed : reader.seeds) {
      SCOPED_TRACE(reader.name + ": " + seed);
      EXPECT_TRUE(reader.read(seed));
      EXPECT_NO_THROW(reader.read(seed.substr(0, seed.size() / 2)));
    }
  }
}
