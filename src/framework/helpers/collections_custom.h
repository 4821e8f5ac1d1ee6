#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/base/debug.h"

// Operations on collections that may be missing, which is a null pointer or an empty optional, and whose elements may
// be missing in the same ways.
namespace Zolv::CollectionsCustom {

using Dictionary = std::map<std::string, std::string, std::less<>>;

template <class T>
bool IsNull(const T& element) {
  if constexpr (requires { element.has_value(); }) {
    return !element.has_value();
  } else if constexpr (requires { !element, *element; }) {
    return !element;
  } else {
    return false;
  }
}

template <class Collection>
bool IsNullOrEmpty(const Collection* collection) {
  return !collection || std::empty(*collection);
}

// A grid is empty when its rows are.
template <class T>
bool IsNullOrEmpty(const std::vector<std::vector<T>>* grid) {
  return !grid || std::ranges::all_of(*grid, [](const std::vector<T>& row) { return row.empty(); });
}

// Whether there is nothing at that index.
template <std::ranges::random_access_range List>
bool IsNullOrEmpty(const List* list, std::ptrdiff_t index) {
  return !list || index < 0 || index >= std::ssize(*list) || IsNull(std::begin(*list)[index]);
}

template <std::ranges::random_access_range Array>
bool IsNullOrExist(const Array* array, std::ptrdiff_t index) {
  return IsNullOrEmpty(array, index);
}

// Whether there is nothing under that key.
template <class Map>
bool IsNullOrEmpty(const Map* map, const typename Map::key_type& key) {
  if (!map) return true;
  const auto entry = map->find(key);
  return entry == map->end() || IsNull(entry->second);
}

template <std::ranges::contiguous_range Array>
auto ToCollection(Array& array) {
  return std::span(array);
}

// Nothing for an empty array.
template <std::ranges::range Array>
std::optional<std::vector<std::ranges::range_value_t<Array>>> ToList(const Array& array) {
  if (std::empty(array)) return std::nullopt;
  return std::vector<std::ranges::range_value_t<Array>>(std::begin(array), std::end(array));
}

// Appends the elements that are not null. A missing list is made first.
template <class T, std::ranges::range Array>
std::vector<T>& AddCollection(std::optional<std::vector<T>>& list, const Array& array) {
  if (!list) list.emplace();
  // Gathered first, since the array may be the list itself.
  std::vector<T> present;
  std::ranges::remove_copy_if(array, std::back_inserter(present), IsNull<T>);
  std::ranges::move(present, std::back_inserter(*list));
  return *list;
}

// Returns the list, or null when it was missing or empty to begin with.
template <class T>
std::vector<T>* RemoveAtNull(std::vector<T>* list) {
  if (!list || list->empty()) return nullptr;
  std::erase_if(*list, IsNull<T>);
  return list;
}

// Adds "key, value, key, value, ..." to a map, which is made if it is missing. Of two values for a key the first stays.
// Null, with the map left alone, for no items or an odd number of them.
template <class Map, std::ranges::random_access_range Array>
Map* CollectionToDictionary(std::optional<Map>& map, const Array& items) {
  if (std::empty(items)) return nullptr;
  if (std::size(items) % 2 != 0) {
    Debug::LogError("Hash requires an even number of arguments!");
    return nullptr;
  }
  if (!map) map.emplace();
  for (size_t i = 0; i < std::size(items); i += 2) map->emplace(items[i], items[i + 1]);
  return &*map;
}

inline std::optional<Dictionary> CollectionToDictionary(std::span<const std::string> items) {
  std::optional<Dictionary> map;
  CollectionToDictionary(map, items);
  return map;
}

template <std::ranges::random_access_range Array, class T = std::ranges::range_value_t<Array>>
std::optional<std::unordered_map<T, T>> CollectionToHashtable(const Array& items) {
  std::optional<std::unordered_map<T, T>> table;
  CollectionToDictionary(table, items);
  return table;
}

}  // namespace Zolv::CollectionsCustom
