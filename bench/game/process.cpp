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

std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers(strings.size() + 1);
  for (std::size_t i = 0; i < strings.size(); ++i) pointers[i] = strings[i].data();
  return pointers;
}

double Megabytes(pid_t process, std::string_view field) {
  constexpr double KilobytesInOne = 1024;
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / KilobytesInOne;
  }
  throw std::runtime_error("the process has ended");
}

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> settings) {
  for (char** own = environ; *own; ++own) settings.emplace_back(*own);
  if (posix_spawn(&id_, command.front().c_str(), nullptr, nullptr, NullTerminated(command).data(),
                  NullTerminated(settings).data()) != 0) {
    throw std::runtime_error("can't start " + command.front());
  }
}

Process::~Process() {
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

double Process::CpuSeconds() const {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    throw std::runtime_error("the process has ended");
  }
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

Memory Memory::Of(pid_t process) { return {Megabytes(process, "VmRSS:"), Megabytes(process, "VmHWM:")}; }
