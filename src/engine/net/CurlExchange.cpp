/*
 * Turns one `Transfer` into a configured libcurl handle, and the handle's end into an
 * `HttpResponse`. The constructor sets everything up; whoever drives the transfer takes `Handle`,
 * runs it, and passes libcurl's result code to `Finish`. Meanwhile libcurl calls `Receive` with
 * each piece of the reply, which gathers the body and updates the progress. `State` owns what
 * libcurl merely points to, so the exchange must outlive the use of its handle.
 */
#include "engine/net/CurlExchange.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/net/Transfer.h"

namespace engine {
namespace {

constexpr const char* kWebProtocols = "http,https";
constexpr long kMaxRedirects = 8;
constexpr long kConnectSeconds = 30;
constexpr int kFirstErrorStatus = 400;

/// A list of texts in the form that libcurl takes.
class TextList {
 public:
  void Add(const std::string& text) {
    // Appending returns the head of the list, which is new for the first text. libcurl copies the
    // text, so a temporary will do.
    _head.reset(curl_slist_append(_head.release(), text.c_str()));
  }
  curl_slist* Head() const { return _head.get(); }

 private:
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _head{nullptr, curl_slist_free_all};
};

/// The rule that sends connections to any host and port to those of `origin`.
std::string ConnectionRuleFor(const std::string& origin) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  curl_url_set(url.get(), CURLUPART_URL, origin.c_str(), 0);
  const auto part = [&url](CURLUPart which) {
    char* text = nullptr;
    // The flag supplies the scheme's own port if the origin names none: https on "localhost" gives
    // "::localhost:443". The text is libcurl's to free, and null becomes an empty string.
    curl_url_get(url.get(), which, &text, CURLU_DEFAULT_PORT);
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return std::string(text != nullptr ? text : "");
  };
  return fmt::format("::{}:{}", part(CURLUPART_HOST), part(CURLUPART_PORT));
}

}  // namespace

struct CurlExchange::State {
  // libcurl reads the value as a variadic argument and cannot convert it, so callers must pass the
  // exact type: long for plain numbers, hence `1L`, and `curl_off_t` for the options that end in
  // LARGE.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy.get(), option, value);
  }

  void SetUpConnection() {
    Set(CURLOPT_URL, transfer->request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kWebProtocols);
    // Redirects have their own list of protocols, so that a server cannot send the transfer on to
    // another kind of address.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 asks that the certificate be for the host in the URL.
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    Set(CURLOPT_TCP_KEEPALIVE, 1L);
    // Keeps libcurl from using signals for its timeouts, which would not suit a program with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Quitting must not wait for a slow name lookup.
    if (!transfer->onlyOrigin.empty()) {
      connectionRules.Add(ConnectionRuleFor(transfer->onlyOrigin));
      Set(CURLOPT_CONNECT_TO, connectionRules.Head());
      // The star turns proxies off for every host, so that connections go straight to the origin.
      // The rule also holds after a redirect.
      Set(CURLOPT_NOPROXY, "*");
    }
  }

  void SetUpHeaders() {
    for (const auto& [name, value] : transfer->request.headers) {
      headers.Add(fmt::format("{}: {}", name, value));
    }
    // A name with a colon and no value removes a header that libcurl would otherwise add by
    // itself.
    headers.Add("Expect:");  // Saves large posts a round trip.
    Set(CURLOPT_HTTPHEADER, headers.Head());
  }

  // Form files take precedence over a plain body. The plain body is not copied by libcurl, so the
  // request must stay unchanged until the transfer ends; the bytes of form files are copied. The
  // size is given explicitly, so a body may contain zero bytes.
  void SetUpPost() {
    const HttpRequest& request = transfer->request;
    if (request.form.empty()) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_POSTFIELDS, request.body.data());
      return;
    }
    form.reset(curl_mime_init(easy.get()));
    for (const HttpFormFile& file : request.form) {
      curl_mimepart* part = curl_mime_addpart(form.get());
      curl_mime_name(part, file.field.c_str());
      curl_mime_filename(part, file.fileName.c_str());
      curl_mime_type(part, file.contentType.c_str());
      curl_mime_data(part, file.bytes.data(), file.bytes.size());
    }
    Set(CURLOPT_MIMEPOST, form.get());
  }

  void SetUpReply() {
    // Refuses a reply whose announced length is too great before it arrives. `Receive` counts as
    // well, for replies that announce none.
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->request.maxReplyBytes));
    Set(CURLOPT_WRITEFUNCTION, &State::Receive);
    Set(CURLOPT_WRITEDATA, this);
  }

  static size_t Receive(char* bytes, size_t /*always one*/, size_t count, void* self) {
    auto& state = *static_cast<State*>(self);
    // The limit itself is allowed: with 90 bytes held and a limit of 100, 10 more are taken and 11
    // end the transfer.
    if (state.body.size() + count > state.transfer->request.maxReplyBytes) {
      return CURL_WRITEFUNC_ERROR;
    }
    state.body.append(bytes, count);
    curl_off_t total = 0;
    curl_easy_getinfo(state.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Without an announced length the total is not positive, and the progress stays as it was.
    // With 200 announced, 50 received give 0.25.
    if (total > 0) {
      state.transfer->progress =
          std::min(1.0F, static_cast<float>(state.body.size()) / static_cast<float>(total));
    }
    return count;
  }

  HttpResponse Outcome(CURLcode code) {
    // `Receive` returns its error just for an oversized reply, so a write error means the same as
    // libcurl's own size check.
    if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
      return HttpResponse::Failure(HttpResult::DataProcessingError, "The reply is too large");
    }
    if (code != CURLE_OK) {
      return HttpResponse::Failure(HttpResult::ConnectionError, curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response;
    response.status = static_cast<int>(status);
    // Moves the body away, so this can be asked once. An error status such as 404 still keeps its
    // body for the caller.
    response.body = std::move(body);
    if (status >= kFirstErrorStatus) {
      response.result = HttpResult::ProtocolError;
      response.error = fmt::format("HTTP status {}", status);
    }
    return response;
  }

  // Holds the request that the handle's options point into, so it is kept as long as the handle.
  std::shared_ptr<Transfer> transfer;
  TextList headers;
  TextList connectionRules;
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, curl_mime_free};
  std::string body;
  /// Last, so that it goes before all that it points to.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

CurlExchange::CurlExchange(std::shared_ptr<Transfer> transfer) : _state(std::make_unique<State>()) {
  // Comes first, since each step below reads the request through it. Without the post step libcurl
  // makes a GET.
  _state->transfer = std::move(transfer);
  _state->SetUpConnection();
  _state->SetUpHeaders();
  _state->SetUpReply();
  if (_state->transfer->request.method == HttpRequest::Method::Post) {
    _state->SetUpPost();
  }
}

CurlExchange::~CurlExchange() = default;

void* CurlExchange::Handle() const {
  return _state->easy.get();
}

bool CurlExchange::IsAbandoned() const {
  return _state->transfer->abandoned;
}

void CurlExchange::Finish(int code) {
  // Call it once for an exchange: the response takes a single value.
  _state->transfer->response.set_value(_state->Outcome(static_cast<CURLcode>(code)));
}

}  // namespace engine
