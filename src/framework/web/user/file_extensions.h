#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace ZV {

// Text files in a folder that outlives the installation, where the device has one.
class FileExtensions {
 public:
  // The app's folder on the shared storage, else its private one. Throws JavaError when the device can't be asked.
  static const std::string& BasePath();
  // Has the next use ask the device again.
  static void ForgetBasePath() { basePath_.clear(); }

  // Opens a file, making it and its folder as needed; `force` replaces one that exists. A failure is logged.
  static std::optional<std::fstream> CreateFile(const std::string& path, bool force = true);

  // These paths are below BasePath and get ".txt" unless they have it. Both throw when the device fails them.
  static void WriteTextFile(std::string_view path, std::string_view text);
  // Empty when the file is missing.
  static std::string ReadTextFile(std::string_view path);

 private:
  static inline std::string basePath_;
};

}  // namespace ZV
