/*
 * Starts another program, ends it with the object that stands for it, and reads the processor time
 * and memory of processes from the kernel. Times come from the clock of a process or thread, and
 * memory from the process's status file under /proc. Both readings of another process need it to
 * be still running, and throw once it isn't.
 */
#include "game/process.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pointers borrow from the strings, which must outlive them unchanged. The one extra element
// stays null and ends the list.
std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers(strings.size() + 1);
  for (std::size_t i = 0; i < strings.size(); ++i) pointers[i] = strings[i].data();
  return pointers;
}

std::chrono::nanoseconds Read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double Megabytes(pid_t process, std::string_view field) {
  constexpr double KilobytesInOne = 1024;
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The number is parsed past leading blanks and up to the unit: "VmRSS:   5120 kB" gives 5120 /
    // 1024 = 5.
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / KilobytesInOne;
  }
  throw std::runtime_error("the process has ended");
}

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> settings) {
  // Ours are appended last because a lookup usually takes the first match, so a given setting wins
  // over an inherited one.
  for (char** own = environ; *own; ++own) settings.emplace_back(*own);
  // The first word must be a path, since PATH isn't searched.
  if (posix_spawn(&id_, command.front().c_str(), nullptr, nullptr, NullTerminated(command).data(),
                  NullTerminated(settings).data()) != 0) {
    throw std::runtime_error("can't start " + command.front());
  }
}

Process::~Process() {
  // Waiting after the signal blocks until the program has gone, and leaves no zombie behind.
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

std::chrono::nanoseconds Process::CpuTime() const {
  clockid_t clock{};
  if (clock_getcpuclockid(id_, &clock) != 0) throw std::runtime_error("the process has ended");
  return Read(clock);
}

std::chrono::nanoseconds CpuTimeOfThisThread() { return Read(CLOCK_THREAD_CPUTIME_ID); }

Memory Memory::Of(pid_t process) { return {Megabytes(process, "VmRSS:"), Megabytes(process, "VmHWM:")}; }
