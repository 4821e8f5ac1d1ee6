#pragma once

#include <string>
#include <vector>

#include "server/message.h"

namespace server {

// Answers for the game server and its companions when no real ones are configured. It keeps no accounts: it issues
// identifiers, takes every one at its word, and acknowledges reports without keeping them. Having no state, it may be
// asked from any thread.
class GameServer {
 public:
  // A table is a JSON file of rows, read at each request from the first of these folders that has it.
  explicit GameServer(std::vector<std::string> tableFolders) : tableFolders_(std::move(tableFolders)) {}
  // The shipped tables, behind those of `preferredFolder` unless that is empty.
  static GameServer WithAssets(const std::string& assetsFolder, const std::string& preferredFolder = {});

  Reply Answer(const Request& request) const;

 private:
  std::vector<std::string> tableFolders_;
};

}  // namespace server
