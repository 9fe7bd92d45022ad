#pragma once

#include <memory>
#include <string>
#include <thread>

#include "services/RouteTable.h"

namespace httplib {
class Server;
}

namespace servers {

/// The socket side of the server: passes every request to one handler, on threads of its own.
class Listener {
 public:
  Listener(int port, Handler handler);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

  const std::string& Origin() const { return _origin; }

 private:
  void Bind(int port);

  std::unique_ptr<httplib::Server> _server;
  std::string _origin;
  std::jthread _thread;
};

}  // namespace servers
