#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

// Another program, which runs for as long as this object lives.
class Process {
 public:
  // Settings are NAME=value, and go before those of our own environment. Throws when it can't be started.
  explicit Process(std::vector<std::string> command, std::vector<std::string> settings = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Id() const { return id_; }
  // Of all its threads, in and out of the kernel.
  std::chrono::nanoseconds CpuTime() const;

 private:
  pid_t id_ = 0;
};

std::chrono::nanoseconds CpuTimeOfThisThread();

// In megabytes, with the pages of libraries and fonts.
struct Memory {
  static Memory Of(pid_t process);

  double resident = 0;
  double peak = 0;
};
