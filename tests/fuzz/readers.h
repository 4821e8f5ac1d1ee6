#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// One way in for text from outside the program, together with the code that goes on to use what was read.
struct Reader {
  std::string name;
  // Returns whether the text was taken as sound. Any exception that leaves it is a fault.
  bool (*read)(std::string_view text);
  // Sound texts for the fuzzer to start from.
  std::vector<std::string> seeds;
};

std::vector<Reader> Readers();

}  // namespace fuzz
