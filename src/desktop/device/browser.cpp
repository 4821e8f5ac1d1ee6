#include "desktop/device/browser.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/runtime/log.h"
#include "platform/http/web_address.h"

namespace desktop {
namespace {

// Starts a program that shares neither the game's terminal nor its files and sockets, and that may outlive the game.
// Gives the error number, or 0.
int Launch(std::string program, std::string argument) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

  pid_t child = 0;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  const int error = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments, environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) return error;

  // A launcher may run for as long as the browser does, and one that nobody waits for stays behind as a zombie.
  std::thread([child] {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
  }).detach();
  return 0;
}

}  // namespace

bool Browser::Open(const std::string& url) {
  const std::string& link = url.starts_with("market://") ? storePage_ : url;
  if (!platform::IsWebAddress(link)) return false;

  const int error = Launch(launcher_, link);
  if (error != 0) {
    engine::Log(engine::LogLevel::Warning, fmt::format("can't open {}: {}: {}", link, launcher_, std::strerror(error)));
  }
  return error == 0;
}

}  // namespace desktop
