#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

// An empty folder that is removed, with all it holds, at the end of the test.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    if (!mkdtemp(path_.data())) throw std::runtime_error("can't create " + path_);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& content) const { std::ofstream(PathOf(name)) << content; }

  // Empty for a missing file.
  std::string Read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(PathOf(name)).rdbuf();
    return content.str();
  }

 private:
  std::string path_ = std::filesystem::temp_directory_path() / "tessik-test-XXXXXX";
};
