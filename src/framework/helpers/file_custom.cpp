/*
 * Opens a binary stream after making the parent folders, and lets trouble on the way show as a
 * failed opening.
 */
#include "framework/helpers/file_custom.h"

#include <filesystem>

std::optional<std::fstream> Zolv::FileCustom::Create(const std::string& path, bool force) {
  if (path.empty()) return std::nullopt;

  std::error_code shownByOpening;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), shownByOpening);

  std::ios::openmode mode = std::ios::in | std::ios::out | std::ios::binary;
  // Reading and writing alone won't create a file, so a missing one needs trunc too.
  if (force || !std::filesystem::exists(path, shownByOpening)) mode |= std::ios::trunc;
  std::fstream file(path, mode);
  if (!file) return std::nullopt;
  return file;
}
