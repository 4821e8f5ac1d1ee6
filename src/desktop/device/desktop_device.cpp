#include "desktop/device/desktop_device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/utsname.h>

#include "engine/runtime/application.h"
#include "ui/theme.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t IdentifierDigits = 32;
constexpr std::string_view HexDigits = "0123456789abcdef";

bool IsIdentifier(std::string_view text) {
  return text.size() == IdentifierDigits && text.find_first_not_of(HexDigits) == std::string_view::npos;
}

// Not from the game's own randomness, which a seed can replay.
std::string NewIdentifier() {
  std::random_device random;
  std::string identifier(IdentifierDigits, '0');
  for (char& digit : identifier) digit = HexDigits[random() % HexDigits.size()];
  return identifier;
}

// Where the file can't be written, the identifier lasts for this run only.
std::string KeptIdentifier(const fs::path& file) {
  std::string identifier;
  std::ifstream(file) >> identifier;
  if (IsIdentifier(identifier)) return identifier;

  identifier = NewIdentifier();
  std::ofstream kept(file);
  std::error_code ignored;
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
  kept << identifier << '\n';
  return identifier;
}

std::string AbsoluteFolder(const std::string& folder) {
  // Appending nothing gives every spelling the one closing slash that parent_path takes off.
  return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

}  // namespace

std::string DefaultDataFolder() {
  // The XDG rules have a relative path ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "tessik";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tessik";
  throw std::runtime_error("there is no home folder to keep the settings in; name one with --data-dir");
}

DesktopDevice::DesktopDevice(const std::string& dataFolder, Locale locale)
    : dataFolder_(AbsoluteFolder(dataFolder)), locale_(std::move(locale)) {}

std::string DesktopDevice::Model() const {
  utsname system{};
  uname(&system);
  return fmt::format("{} {}", system.sysname, system.machine);
}

std::string DesktopDevice::UniqueIdentifier() const {
  if (identifier_.empty()) identifier_ = KeptIdentifier(fs::path(dataFolder_) / "device-id");
  return identifier_;
}

float DesktopDevice::DisplayScale() const {
  const engine::PixelSize window = engine::Application::ScreenSize();
  return std::min(window.width / ui::theme::PageSize.x, window.height / ui::theme::PageSize.y);
}

}  // namespace desktop
