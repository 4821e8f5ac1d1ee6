#pragma once

#include "state/server/server_key_get.h"

// For a button that leads wherever the game server says, if it names a place.
class OpenUrlServerKey : public engine::Component {
 public:
  void Open() {
    if (!ServerKeyGet::ServerTitleOpenUrl.empty()) platform::GetLinkOpener().Open(ServerKeyGet::ServerTitleOpenUrl);
  }
};
