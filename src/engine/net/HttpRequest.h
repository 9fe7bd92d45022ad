#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpHeader {
  std::string name;
  std::string value;
};

/// One file of a multipart form.
struct HttpFormFile {
  std::string field;
  std::string fileName;
  std::string contentType;
  std::string bytes;
};

/// What to ask of a server.
struct HttpRequest {
  enum class Method { Get, Post };

  static constexpr size_t kDefaultMaxReplyBytes = size_t{16} << 20;

  static HttpRequest Get(std::string url);
  /// A POST of the text with the content type "application/json".
  static HttpRequest PostJson(std::string url, std::string json);
  static HttpRequest PostForm(std::string url, std::vector<HttpFormFile> files);

  Method method = Method::Get;
  /// Only http and https addresses are fetched; any other ends as a connection error.
  std::string url;
  std::vector<HttpHeader> headers;
  std::string body;
  /// Sent as a multipart form in place of `body`.
  std::vector<HttpFormFile> form;
  /// In seconds of real time for the whole exchange; 0 waits for as long as it takes.
  float timeout = 0;
  /// A longer reply ends as a data-processing error.
  size_t maxReplyBytes = kDefaultMaxReplyBytes;
  /// Called once a frame while the request runs, with the share received so far (0 to 1).
  std::function<void(float)> onProgress;
};

enum class HttpResult {
  Success,
  /// No network, no such host, a refused certificate, a broken transfer or a time-out.
  ConnectionError,
  /// The server answered with a status of 400 or above.
  ProtocolError,
  /// The reply is too large, or cannot be decoded or stored.
  DataProcessingError,
};

/// How a request ended.
struct HttpResponse {
  static HttpResponse Failure(HttpResult result, std::string error);

  bool Succeeded() const { return result == HttpResult::Success; }

  HttpResult result = HttpResult::Success;
  /// 0 when the server did not answer.
  int status = 0;
  /// The reply's bytes, also after a protocol error.
  std::string body;
  /// Empty on success.
  std::string error;
};

}  // namespace engine
