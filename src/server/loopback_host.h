#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/message.h"

namespace httplib {
class Server;
}

namespace server {

// Speaks HTTP at a free port of the loopback address for as long as it lives.
class LoopbackHost {
 public:
  // Called on a thread of the host's, for one request at a time.
  using Handler = std::function<Reply(const Request&)>;

  // Takes connections on return. Throws when there is no port to be had.
  explicit LoopbackHost(Handler handler);
  // Waits for the answers that are being given.
  ~LoopbackHost();

  // Such as "http://127.0.0.1:40123".
  const std::string& Address() const { return address_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string address_;
  std::atomic<bool> ended_ = false;
  std::jthread listener_;
};

}  // namespace server
