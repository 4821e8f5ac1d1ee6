/*
 * Runs the HTTP client against a small server made of plain sockets on the loopback interface. A
 * test starts a request, reads it with Receive, responds with Reply or Answer and collects the
 * result with Await. The client moves on only when it is polled, so each helper that waits for it
 * alternates Poll with socket calls that don't block. At most one connection is open at a time, in
 * peer_, where -1 means none.
 */
#include "platform/http/curl_http.h"

#include <cstdlib>
#include <string_view>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Plays the server by hand on the test's own thread, so a client that waited for the network would hang the test.
class CurlHttpTest : public testing::Test {
 protected:
  void SetUp() override {
    // The port stays 0, which lets the system choose a free one; getsockname then writes it into
    // the same address for the URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(listener_, generic, size) | listen(listener_, 1) | getsockname(listener_, generic, &size), 0);
    url = fmt::format("http://127.0.0.1:{}/path", ntohs(address.sin_port));
  }
  void TearDown() override {
    close(peer_);
    close(listener_);
  }

  // Reads the request up to `ending`, on the connection that is open or else on a new one.
  std::string Receive(HttpRequest& request, std::string_view ending = "\r\n\r\n") {
    std::string received;
    while (!received.ends_with(ending) && !request.Poll()) {
      // Gives -1 while no client is waiting, and the next round tries again. An accepted socket
      // doesn't inherit the non-blocking mode on Linux, so it is asked for here.
      if (peer_ < 0) peer_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
      char byte = 0;
      // Becomes 0 only when the client has closed its end; -1 means that nothing has arrived yet
      // or that there is no connection.
      ssize_t got = 0;
      while ((got = recv(peer_, &byte, 1, 0)) == 1) received += byte;
      // The client may give up a connection before using it.
      if (got == 0 && received.empty()) HangUp();
    }
    return received;
  }

  // Answers and closes the connection.
  void Reply(HttpRequest& request, std::string_view reply) {
    Answer(request, reply);
    HangUp();
  }
  // Answers and keeps the connection for the client's next request.
  void Answer(HttpRequest& request, std::string_view reply) {
    while (!reply.empty() && !request.Poll()) {
      // A full socket buffer makes send return -1. That counts as 0 bytes, so the loop polls the
      // client, which then reads and makes room. MSG_NOSIGNAL keeps a closed connection from
      // killing the test with SIGPIPE.
      reply.remove_prefix(std::max<ssize_t>(0, send(peer_, reply.data(), reply.size(), MSG_NOSIGNAL)));
    }
  }
  // Forgetting the descriptor makes the next Receive accept a new connection.
  void HangUp() { close(std::exchange(peer_, -1)); }

  static HttpResponse Await(HttpRequest& request) {
    while (!request.Poll()) usleep(100);
    return *request.Poll();
  }

  // Closing the connection is what ends a body whose headers give no length.
  HttpResponse GetAnsweredWith(std::string_view reply) {
    const auto request = http.Get(url);
    Receive(*request);
    Reply(*request, reply);
    return Await(*request);
  }

  bool ClientHasHungUp() const {
    char byte = 0;
    // Waits for about a second at most: 1000 tries, 1 millisecond apart.
    for (int tries = 0; tries < 1000; ++tries, usleep(1000)) {
      if (recv(peer_, &byte, 1, 0) == 0) return true;
    }
    return false;
  }

  CurlHttp http;
  std::string url;

 private:
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int peer_ = -1;
};

TEST_F(CurlHttpTest, PostsAFormStraightToLoopbackWhateverTheProxy) {
  // A client that obeyed these variables would go to port 1 and never reach the listener, as the
  // exception names another host.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  setenv("no_proxy", "example.com", 1);
  // The repeated name must stay twice and in order. In the value, the space becomes %20 and the
  // plus %2B, and the character outside ASCII is sent as its three UTF-8 bytes.
  const auto request = http.Post(url, {{"a", "1"}, {"a", "x&y=五 +"}, {"last", ""}});

  const std::string sent = Receive(*request, "last=");
  EXPECT_THAT(sent, StartsWith("POST /path "));
  EXPECT_THAT(sent, HasSubstr("Content-Type: application/x-www-form-urlencoded"));
  EXPECT_THAT(sent, EndsWith("\r\n\r\na=1&a=x%26y%3D%E4%BA%94%20%2B&last="));

  Reply(*request, "HTTP/1.1 200 OK\r\n\r\n{}");
  const HttpResponse response = Await(*request);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "{}");
}

TEST_F(CurlHttpTest, FollowsAWebRedirect) {
  const auto request = http.Get(url);
  Receive(*request);
  // The body of the redirect must not end up in the final one.
  Reply(*request, "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: /moved\r\n\r\nleft behind");
  EXPECT_THAT(Receive(*request), StartsWith("GET /moved "));
  Reply(*request, "HTTP/1.1 200 OK\r\n\r\nthere");
  EXPECT_EQ(Await(*request).body, "there");
}

TEST_F(CurlHttpTest, BadAnswersAreErrors) {
  // The longest body allowed passes whole, and the first case below adds a single byte to it.
  const std::string longest = "HTTP/1.1 200 OK\r\n\r\n" + std::string(CurlHttp::MaxBodyBytes, 'x');
  EXPECT_EQ(GetAnsweredWith(longest).body.size(), CurlHttp::MaxBodyBytes);

  const std::pair<std::string, std::string> cases[] = {
      {longest + 'x', "too long"},
      {"HTTP/1.1 500 Oops\r\n\r\n{}", "500"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n{}", "partial"},
      {"HTTP/1.1 302 Found\r\nLocation: ftp://127.0.0.1:1/\r\n\r\n", "Unsupported protocol"},
      {"", "nothing"},
  };
  for (const auto& [reply, error] : cases) EXPECT_THAT(GetAnsweredWith(reply).error, HasSubstr(error));
}

// The server may have acted on a request that it read before the line dropped: sending it again could act twice.
TEST_F(CurlHttpTest, ARequestGoesOutOnceThoughItsKeptConnectionDropsUnanswered) {
  for (const bool isPost : {true, false}) {
    const auto earlier = http.Post(url, {{"n", "1"}});
    Receive(*earlier, "n=1");
    // The length tells the client where the body ends, so the connection can stay open for the
    // next request.
    Answer(*earlier, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    ASSERT_EQ(Await(*earlier).body, "{}");

    // Both kinds carry n=2, the GET in its address, so that the loop can count them in the same
    // way.
    const auto request = isPost ? http.Post(url, {{"n", "2"}}) : http.Get(url + "?n=2");
    const std::string_view ending = isPost ? "n=2" : "\r\n\r\n";
    int received = 0;
    // Goes on accepting connections until the client gives up, so a request sent again would raise
    // the count to 2.
    while (!request->Poll()) {
      if (Receive(*request, ending).find("n=2") != std::string::npos) ++received;
      HangUp();
    }
    EXPECT_EQ(received, 1);
    EXPECT_EQ(request->Poll()->status, 0);
    EXPECT_THAT(request->Poll()->error, HasSubstr("nothing"));
  }
}

TEST_F(CurlHttpTest, BadAddressesAreErrors) {
  // The first address names a local file: only web addresses may be fetched, so its content must
  // not come back as a body.
  for (const char* address : {"file://" TESSIK_SOURCE_DIR "/README.md", "http://127.0.0.1:1/", "http://", ""}) {
    const HttpResponse response = Await(*http.Get(address));
    EXPECT_NE(response.error, "") << address;
    EXPECT_EQ(response.body, "") << address;
  }
}

TEST_F(CurlHttpTest, DroppingARequestClosesItsConnectionEvenAfterItsClientIsGone) {
  // The client is a temporary that is gone after this line, so the request has to keep alive
  // whatever it needs.
  auto request = CurlHttp().Get(url);
  Receive(*request);
  EXPECT_EQ(request->Poll(), nullptr);
  request.reset();
  EXPECT_TRUE(ClientHasHungUp());
}

}  // namespace
}  // namespace platform
