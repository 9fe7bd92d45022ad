#pragma once

#include <atomic>
#include <future>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

/// One request on its way, shared between the frame loop and the transfer thread.
struct Transfer {
  /// Read-only once the transfer has started.
  HttpRequest request;
  /// When set, every connection goes to this origin's host, also after a redirect.
  std::string onlyOrigin;

  std::atomic<float> progress = 0;
  std::atomic<bool> abandoned = false;
  std::promise<HttpResponse> response;
};

}  // namespace engine
