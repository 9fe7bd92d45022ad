#pragma once

#include <list>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class TransferThread;

/// The frame loop's side of the app's requests: starts them, reports their progress, and ends them
/// on a reply, a time-out or a cancellation.
class HttpClient : public Object {
 public:
  HttpClient();
  ~HttpClient() override;

  Task<HttpResponse> Send(HttpRequest request, CancellationToken token);

 private:
  struct Pending;

  void Tick();
  /// True when the request has ended.
  static bool Advance(Pending& pending);

  std::list<Pending> _pending;
  /// Started by the first request that reaches the network.
  std::unique_ptr<TransferThread> _thread;
};

}  // namespace engine
