/*
 * Records each request, holds it back while a hold pattern matches its path, and then answers it
 * from the overrides or else from the routes. One mutex guards all of that state and stays locked
 * while a handler runs, which is why handlers run one at a time. A handler must therefore not call
 * this server's locking methods, or it would deadlock.
 */
#include "services/LoopbackServer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/storage/Json.h"
#include "services/Listener.h"

namespace servers {
namespace {

constexpr size_t kRememberedRequests = 1000;

Reply RunHandler(const Handler& handler, const Request& request) {
  try {
    return handler(request);
  } catch (const engine::JsonError& error) {
    return Reply::Text(error.what(), Reply::kBadRequest);
  } catch (const std::exception& error) {
    return Reply::Text(error.what(), Reply::kServerError);
  }
}

}  // namespace

LoopbackServer::LoopbackServer(RouteTable routes, int port)
    : _routes(std::move(routes)),
      _listener(std::make_unique<Listener>(
          port, [this](const Request& request) { return Answer(request); })) {}

// Held requests occupy the listener's threads, and stopping would wait for them forever if they
// were not let go first.
LoopbackServer::~LoopbackServer() {
  Release();
}

std::string LoopbackServer::Origin() const {
  return _listener->Origin();
}

std::vector<Request> LoopbackServer::Requests(std::string_view pattern) const {
  const std::scoped_lock lock(_mutex);
  std::vector<Request> matching;
  std::ranges::copy_if(_requests, std::back_inserter(matching), [pattern](const Request& request) {
    return RouteTable::Matches(pattern, request.path);
  });
  return matching;
}

void LoopbackServer::ForgetRequests() {
  const std::scoped_lock lock(_mutex);
  _requests.clear();
}

void LoopbackServer::Override(std::string pattern, Handler handler) {
  const std::scoped_lock lock(_mutex);
  _overrides.Prepend(std::move(pattern), std::move(handler));
}

void LoopbackServer::Override(std::string pattern, Reply reply) {
  Override(std::move(pattern), [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::ClearOverrides() {
  const std::scoped_lock lock(_mutex);
  _overrides = {};
}

void LoopbackServer::Hold(std::string pattern) {
  const std::scoped_lock lock(_mutex);
  _holdPatterns.push_back(std::move(pattern));
}

// The patterns must be gone before the waiting threads wake, since each checks them again. The
// held paths are cleared here because the waiters do not remove their own.
void LoopbackServer::Release() {
  const std::scoped_lock lock(_mutex);
  _holdPatterns.clear();
  _heldPaths.clear();
  _released.notify_all();
}

bool LoopbackServer::IsHolding(const std::string& path) const {
  const std::scoped_lock lock(_mutex);
  return _heldPaths.contains(path);
}

// Call it with `_mutex` locked.
bool LoopbackServer::ShouldHold(std::string_view path) const {
  return std::ranges::any_of(_holdPatterns, [path](const std::string& pattern) {
    return RouteTable::Matches(pattern, path);
  });
}

Reply LoopbackServer::Answer(Request request) {
  std::unique_lock lock(_mutex);
  // Recorded before any hold, so `Requests` also shows requests that are still waiting. The record
  // has no wildcards yet.
  _requests.push_back(request);
  if (_requests.size() > kRememberedRequests) {
    _requests.pop_front();
  }
  // Waiting unlocks the mutex, so other requests are still answered. The loop covers stray
  // wake-ups and a new `Hold` on the same path.
  while (ShouldHold(request.path)) {
    _heldPaths.insert(request.path);
    _released.wait(lock);
  }
  for (const RouteTable* table : {&_overrides, &_routes}) {
    if (const Handler* handler = table->Find(request)) {
      return RunHandler(*handler, request);
    }
  }
  return Reply::NotFound();
}

}  // namespace servers
