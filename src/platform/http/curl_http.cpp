#include "platform/http/curl_http.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

namespace platform {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 8;
constexpr int FirstErrorStatus = 400;

// Giving libcurl a list makes it ignore the user's own, so that one is carried over.
std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  const std::string own = listed ? listed : "";
  return own == "*" ? own : "localhost,127.0.0.0/8,::1," + own;
}

// Parsing the system's whole certificate bundle takes several frames. Where the same certificates lie in a hashed
// folder, OpenSSL reads just the one it needs.
void PreferCertificateFolder(CURL* handle) {
  const curl_version_info_data* library = curl_version_info(CURLVERSION_NOW);
  if (library->capath && library->ssl_version && std::string_view(library->ssl_version).starts_with("OpenSSL")) {
    curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
  }
}

}  // namespace

// Everything under way, sharing one pool of connections.
class CurlHttp::Transfers {
 public:
  Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  ~Transfers() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  bool Add(CURL* handle) { return curl_multi_add_handle(multi_, handle) == CURLM_OK; }
  void Remove(CURL* handle) { curl_multi_remove_handle(multi_, handle); }
  void Advance();

 private:
  CURLM* multi_;
};

class CurlHttp::Request final : public HttpRequest {
 public:
  Request(std::shared_ptr<Transfers> transfers, const std::string& url, const Form* form)
      : transfers_(std::move(transfers)), handle_(curl_easy_init()) {
    Configure(url, form);
    if (!transfers_->Add(handle_)) Finish(CURLE_FAILED_INIT);
  }
  ~Request() override { Release(); }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  const HttpResponse* Poll() override {
    if (handle_) transfers_->Advance();
    return handle_ ? nullptr : &response_;
  }

  void Finish(CURLcode result) {
    // Only a refused second sending aborts, and the server has then given no answer.
    if (result == CURLE_ABORTED_BY_CALLBACK) result = CURLE_GOT_NOTHING;
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (result != CURLE_OK) {
      response_.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
      response_.body = std::string();
    } else if (status >= FirstErrorStatus) {
      response_.error = fmt::format("HTTP {}", status);
    }
    Release();
  }

 private:
  void Configure(const std::string& url, const Form* form) {
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise dropping a request waits for its name look-up to end.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle_, CURLOPT_PREREQFUNCTION, &BeforeSending);
    curl_easy_setopt(handle_, CURLOPT_PREREQDATA, this);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &response_.body);
    if (form) curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, EncodeForm(*form).c_str());
    PreferCertificateFolder(handle_);
  }

  // When a connection kept from an earlier request closes before answering, libcurl sends the request again on
  // another. But the server may have read it and acted on it, so a request goes out once, as does each redirect's.
  static int BeforeSending(void* self, char* /*serverAddress*/, char* /*ownAddress*/, int /*serverPort*/,
                           int /*ownPort*/) {
    auto& request = *static_cast<Request*>(self);
    long redirects = 0;
    curl_easy_getinfo(request.handle_, CURLINFO_REDIRECT_COUNT, &redirects);
    if (redirects == std::exchange(request.sentAfterRedirects_, redirects)) return CURL_PREREQFUNC_ABORT;
    return CURL_PREREQFUNC_OK;
  }

  static std::size_t Receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > MaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  void Release() {
    if (!handle_) return;
    transfers_->Remove(handle_);
    curl_easy_cleanup(handle_);
    handle_ = nullptr;
  }

  std::shared_ptr<Transfers> transfers_;
  // Null once the request is done.
  CURL* handle_;
  // The redirects followed when the request last went out; -1 before it first does.
  long sentAfterRedirects_ = -1;
  HttpResponse response_;
};

void CurlHttp::Transfers::Advance() {
  int count = 0;
  // A connection that is ready at once gets its request at once: the next frame may be long in coming.
  constexpr int MostRounds = 3;
  for (int round = 0, ready = 1; round < MostRounds && ready > 0; ++round) {
    curl_multi_perform(multi_, &count);
    curl_multi_poll(multi_, nullptr, 0, /*timeout_ms=*/0, &ready);
  }
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    static_cast<Request*>(request)->Finish(message->data.result);
  }
}

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url) { return Start(url, nullptr); }

std::unique_ptr<HttpRequest> CurlHttp::Post(const std::string& url, const Form& form) { return Start(url, &form); }

std::unique_ptr<HttpRequest> CurlHttp::Start(const std::string& url, const Form* form) {
  if (!transfers_) transfers_ = std::make_shared<Transfers>();
  return std::make_unique<Request>(transfers_, url, form);
}

}  // namespace platform
