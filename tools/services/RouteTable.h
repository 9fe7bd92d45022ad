#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {
class Json;
}

namespace servers {

/// A request as the server received it.
struct Request {
  /// The header's value, or empty. The name's case does not matter.
  std::string Header(std::string_view name) const;
  void SetHeader(std::string_view name, std::string value);

  std::string method;
  /// Decoded, without the query.
  std::string path;
  /// By lower-case name.
  std::map<std::string, std::string> headers;
  std::string body;
  std::vector<engine::HttpFormFile> files;
  /// What each "*" of the route's pattern matched.
  std::vector<std::string> wildcards;
  /// The server's own origin, for replies that hold addresses.
  std::string origin;
};

/// What the server sends back.
struct Reply {
  static constexpr int kOk = 200;
  static constexpr int kBadRequest = 400;
  static constexpr int kNotFound = 404;
  static constexpr int kServerError = 500;

  /// How the body travels; all but `Whole` are for testing clients.
  enum class Delivery {
    Whole,
    /// The connection closes before the announced length has been sent.
    Broken,
    /// The body repeats for as long as the client listens.
    Endless,
  };

  static Reply Text(std::string text, int status = kOk);
  static Reply Json(const engine::Json& json, int status = kOk);
  static Reply Bytes(std::string bytes, std::string contentType);
  static Reply NotFound();
  static Reply Redirect(std::string location);
  /// The client sees a connection error.
  static Reply Broken();
  static Reply Endless();

  int status = kOk;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::vector<engine::HttpHeader> headers;
  Delivery delivery = Delivery::Whole;
};

/// Answers a request. Handlers run one at a time, so they may keep state without locks. One that
/// throws JsonError answers 400; any other exception answers 500.
using Handler = std::function<Reply(const Request&)>;

/// Which handler answers which path. In a pattern "*" stands for any text.
class RouteTable {
 public:
  void Get(std::string pattern, Handler handler);
  void Post(std::string pattern, Handler handler);
  /// For every method, and ahead of all the routes added so far.
  void Prepend(std::string pattern, Handler handler);

  /// The first matching route, with the request's wildcards filled in; null when there is none.
  const Handler* Find(Request& request) const;

  static bool Matches(std::string_view pattern, std::string_view path);

 private:
  struct Route {
    /// Empty for every method.
    std::string method;
    std::string pattern;
    Handler handler;
  };

  std::vector<Route> _routes;
};

}  // namespace servers
