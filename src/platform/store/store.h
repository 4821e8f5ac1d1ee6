#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class StoreFile;

// Its text is fit to show to the player.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The settings that outlive the process: integers, floats and strings by key. Reads and writes touch memory only, so
// they may happen every frame; Flush makes them durable. For the main thread alone.
class Store {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // A store that is kept nowhere.
  Store();
  // The store of a data folder, which is created if need be. A damaged file is set aside and the store starts empty.
  // Throws StoreError when another game is running on the folder, or when a sound file may be there but can't be read.
  explicit Store(const std::string& folder);
  // Flushes.
  ~Store();

  // A value of another type counts as missing.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  // In ascending order.
  std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes what has changed, all of it or none. After a failure, which is logged once, the changes wait for the next
  // flush.
  void Flush();
  bool HasUnflushedChanges() const { return !changed_.empty(); }

 private:
  template <typename Stored, typename Given>
  Stored Get(std::string_view key, Given fallback) const;
  template <typename Stored, typename Given>
  void Set(std::string_view key, Given value);

  std::unique_ptr<StoreFile> file_;
  Values values_;
  Keys changed_;
  bool failing_ = false;
};

}  // namespace platform
