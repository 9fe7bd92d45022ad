#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "services/RouteTable.h"

namespace servers {

class Listener;

/// A real HTTP server on 127.0.0.1 that answers from a route table and remembers what it was asked.
/// Tests can make any path wrong, hostile, down or slow. Patterns are those of RouteTable.
class LoopbackServer {
 public:
  /// Listens at once; port 0 takes any free one. Throws when the port cannot be had.
  explicit LoopbackServer(RouteTable routes, int port = 0);
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  /// As in "http://127.0.0.1:40123".
  std::string Origin() const;

  /// The most recent requests for matching paths, oldest first.
  std::vector<Request> Requests(std::string_view pattern = "*") const;
  void ForgetRequests();

  /// Answers matching paths in place of the routes; the latest override wins.
  void Override(std::string pattern, Handler handler);
  void Override(std::string pattern, Reply reply);
  void ClearOverrides();

  /// Leaves requests for matching paths unanswered until `Release`.
  void Hold(std::string pattern);
  void Release();
  /// True while a request for the path has arrived and is being held.
  bool IsHolding(const std::string& path) const;

 private:
  Reply Answer(Request request);
  bool ShouldHold(std::string_view path) const;

  mutable std::mutex _mutex;
  std::condition_variable _released;
  RouteTable _routes;
  RouteTable _overrides;
  std::deque<Request> _requests;
  std::vector<std::string> _holdPatterns;
  std::set<std::string> _heldPaths;
  /// Last, because its threads use all of the above.
  std::unique_ptr<Listener> _listener;
};

}  // namespace servers
