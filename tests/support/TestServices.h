#pragma once

#include "services/LoopbackServer.h"

namespace engine {
struct Network;
}

/// The maker's services on loopback for one test, as `app.Services()`. A frame waits for the
/// replies, so each takes exactly one frame however slow the machine; only while the server holds a
/// request do frames go on without it.
class TestServices : public servers::LoopbackServer {
 public:
  TestServices();

  /// Sends all of an app's requests here.
  void Connect(engine::Network& network) const;
};
