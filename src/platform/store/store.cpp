/*
 * Keeps the settings in an ordered map and goes to disk only to load and to flush. Typed reads and
 * writes pass through two templates, and a write or deletion also notes its key in changed_. Flush
 * hands the map and those keys to the StoreFile, which deletes the rows of keys that the map no
 * longer holds.
 */
#include "platform/store/store.h"

#include <fmt/core.h>

#include "engine/runtime/log.h"
#include "platform/store/read_observer.h"
#include "platform/store/store_file.h"

namespace platform {
namespace {

std::function<void(std::string_view)> readObserver;

}  // namespace

void SetStoreReadObserver(std::function<void(std::string_view key)> observer) { readObserver = std::move(observer); }

Store::Store() = default;

// Load runs on file_, so file_ must stay declared before values_: members are initialised in the
// order of their declaration.
Store::Store(const std::string& folder) : file_(std::make_unique<StoreFile>(folder)), values_(file_->Load()) {}

Store::~Store() { Flush(); }

template <typename Stored, typename Given>
Stored Store::Get(std::string_view key, Given fallback) const {
  if (readObserver) readObserver(key);
  const auto found = values_.find(key);
  const Stored* stored = found == values_.end() ? nullptr : std::get_if<Stored>(&found->second);
  return stored ? *stored : Stored(fallback);
}

template <typename Stored, typename Given>
void Store::Set(std::string_view key, Given value) {
  if (const auto found = values_.find(key); found != values_.end()) {
    const Stored* stored = std::get_if<Stored>(&found->second);
    // An equal value of the same type leaves nothing to flush. An int 1 over a float 1 is still a
    // change, since get_if gives null for another type.
    if (stored && *stored == value) return;
    found->second = Stored(value);
  } else {
    values_.emplace(key, Stored(value));
  }
  changed_.emplace(key);
}

int Store::GetInt(std::string_view key, int fallback) const { return Get<int>(key, fallback); }
float Store::GetFloat(std::string_view key, float fallback) const { return Get<float>(key, fallback); }
std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  return Get<std::string>(key, fallback);
}

void Store::SetInt(std::string_view key, int value) { Set<int>(key, value); }
void Store::SetFloat(std::string_view key, float value) { Set<float>(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Set<std::string>(key, value); }

bool Store::HasKey(std::string_view key) const {
  if (readObserver) readObserver(key);
  return values_.contains(key);
}

std::vector<std::string> Store::KeysWithPrefix(std::string_view prefix) const {
  std::vector<std::string> keys;
  // Keys that share a prefix are neighbours in the sorted map, so the walk can end at the first
  // one without it. An empty prefix gives every key.
  for (auto at = values_.lower_bound(prefix); at != values_.end() && at->first.starts_with(prefix); ++at) {
    keys.push_back(at->first);
  }
  return keys;
}

void Store::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  changed_.emplace(key);
  values_.erase(found);
}

void Store::DeleteAll() {
  // The keys are noted before the map is cleared; otherwise the next flush wouldn't know which
  // rows to delete.
  for (const auto& [key, value] : values_) changed_.insert(key);
  values_.clear();
}

void Store::Flush() {
  if (changed_.empty()) return;
  try {
    if (file_) file_->Save(values_, changed_);
    changed_.clear();
    failing_ = false;
  } catch (const StoreError& error) {
    if (!failing_) engine::Log(engine::LogLevel::Error, fmt::format("the settings can't be saved: {}", error.what()));
    failing_ = true;
  }
}

}  // namespace platform
