#include "framework/web/user/file_extensions.h"

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <system_error>

#include <fmt/core.h>

#include "framework/base/debug.h"
#include "platform/services.h"

namespace ZV {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extension = ".txt";

std::error_code LastError() { return {errno, std::generic_category()}; }

std::string ExternalStoragePath() {
  const auto environment = platform::GetJava().FindClass("android.os.Environment");
  const auto folder =
      platform::JavaCast<platform::JavaObjectPtr>(environment->CallStatic("getExternalStorageDirectory"));
  if (!folder) throw platform::JavaError("there is no external storage directory");
  return platform::JavaCast<std::string>(folder->Call("getPath"));
}

std::string FullPath(std::string_view path) {
  std::string full = fmt::format("{}/{}", FileExtensions::BasePath(), path);
  return full.find(Extension) == std::string::npos ? full.append(Extension) : full;
}

std::nullopt_t Failed(std::string_view title, const std::string& path, std::error_code error) {
  Debug::Log(fmt::format("{}\nPath : {}\nException : {}\nThe app may lack the permission to write to external storage.",
                         title, path, error.message()));
  return std::nullopt;
}

}  // namespace

const std::string& FileExtensions::BasePath() {
  if (basePath_.empty()) {
    const std::string external = ExternalStoragePath();
    const platform::Configuration::App& app = platform::GetConfiguration().app;
    basePath_ = external.empty() ? platform::GetDevice().PersistentDataFolder()
                                 : fmt::format("{}/{}/{}", external, app.company, app.packageId);
  }
  return basePath_;
}

std::optional<std::fstream> FileExtensions::CreateFile(const std::string& path, bool force) {
  if (path.empty()) return std::nullopt;
  std::error_code error;
  if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder, error);
  if (error) return Failed("フォルダ作成失敗", path, error);

  const bool exists = fs::exists(path, error);
  if (exists && force && !fs::remove(path, error)) return Failed("ファイル削除失敗", path, error);

  const bool keep = exists && !force;
  constexpr auto Mode = std::ios::in | std::ios::out | std::ios::binary;
  std::fstream file(path, keep ? Mode : Mode | std::ios::trunc);
  if (!file) return Failed(keep ? "ファイルオープン" : "ファイル作成失敗", path, LastError());
  return file;
}

void FileExtensions::WriteTextFile(std::string_view path, std::string_view text) {
  const std::string full = FullPath(path);
  Debug::Log("FileExtensions.WriteTextFile(string path, string text) Path : " + full);
  std::optional<std::fstream> file = CreateFile(full);
  if (file && !(*file << text << std::flush)) throw std::system_error(LastError(), full);
}

std::string FileExtensions::ReadTextFile(std::string_view path) {
  const std::string full = FullPath(path);
  Debug::Log("FileExtensions.ReadTextFile(string path) Path : " + full);
  if (!fs::exists(full)) return {};
  std::ifstream file(full, std::ios::binary);
  if (!file) throw std::system_error(LastError(), full);
  std::string text(std::istreambuf_iterator<char>(file), {});
  Debug::Log(text);
  return text;
}

}  // namespace ZV
