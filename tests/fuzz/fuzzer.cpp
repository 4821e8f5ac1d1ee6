// libFuzzer's entry points. FUZZ_READER names the reader, and without it the program lists them all.
// The reader's seeds are added to the corpus, which is the folder of its name below the current one.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/runtime/log.h"
#include "fuzz/readers.h"

namespace {

bool (*chosen)(std::string_view);

void Sow(const fuzz::Reader& reader) {
  std::filesystem::create_directory(reader.name);
  int number = 0;
  for (const std::string& seed : reader.seeds) std::ofstream(reader.name + "/seed-" + std::to_string(++number)) << seed;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("FUZZ_READER");
  for (const fuzz::Reader& reader : fuzz::Readers()) {
    if (!name) std::cout << reader.name << '\n';
    if (!name || reader.name != name) continue;
    chosen = reader.read;
    Sow(reader);
  }
  if (!chosen) std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
  engine::SetLogSink([](engine::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen({reinterpret_cast<const char*>(data), size});
  return 0;
}
