#include "server/loopback_host.h"

#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

constexpr const char* Loopback = "127.0.0.1";
// Every answer is at hand, so one is enough.
constexpr std::size_t Workers = 1;
constexpr std::size_t MaxRequestBytes = std::size_t{1} << 20;
// How long a silent client can hold the worker. The game is silent while a frame stalls, and hangs up before it ends.
constexpr time_t PatienceSeconds = 10;

}  // namespace

LoopbackHost::LoopbackHost(Handler handler) : server_(std::make_unique<httplib::Server>()) {
  const auto answer = [handler = std::move(handler)](const Request& request, httplib::Response& response) {
    const Reply reply = handler(request);
    response.status = reply.status;
    response.set_content(reply.body, reply.status == Reply::Ok ? "application/json" : "text/plain");
  };
  server_->Get(".*",
               [=](const httplib::Request& request, httplib::Response& response) { answer({request.path}, response); });
  // Read raw, because the library's own reading of a form loses the order of its fields and refuses a long one.
  server_->Post(".*",
                [=](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                  std::string body;
                  const auto append = [&](const char* data, std::size_t size) {
                    return body.append(data, size).size() <= MaxRequestBytes;
                  };
                  if (!request.is_multipart_form_data() && read(append))
                    answer({request.path, platform::DecodeForm(body)}, response);
                });

  server_->new_task_queue = [] { return new httplib::ThreadPool(Workers); };
  // The library's default would let another program share the port.
  const auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
  server_->set_socket_options([listening](socket_t socket) { *listening = socket; });
  server_->set_tcp_nodelay(true);
  // An idle connection would hold the worker.
  server_->set_keep_alive_max_count(1);
  server_->set_keep_alive_timeout(PatienceSeconds);
  server_->set_read_timeout(PatienceSeconds);
  server_->set_write_timeout(PatienceSeconds);

  const int port = server_->bind_to_any_port(Loopback);
  if (port < 0) throw std::runtime_error("the local server can't listen on the loopback address");
  // The library's backlog of five is shorter than the game's first burst of requests.
  listen(*listening, SOMAXCONN);
  address_ = fmt::format("http://{}:{}", Loopback, port);
  listener_ = std::jthread([this] {
    server_->listen_after_bind();
    ended_ = true;
  });
}

LoopbackHost::~LoopbackHost() {
  // The library ignores a stop that comes before its loop has begun.
  while (!server_->is_running() && !ended_) std::this_thread::yield();
  server_->stop();
}

}  // namespace server
