/*
 * Binds a port on the loopback address and translates between httplib's types and Request and
 * Reply. The constructor sets everything up, binds, starts the accepting thread and returns only
 * once the server runs, so the origin can be used at once. Requests are handled on pool threads,
 * several at a time, so the handler has to do its own locking.
 */
#include "services/Listener.h"

#include <fmt/core.h>
#include <httplib.h>

#include <stdexcept>
#include <utility>

namespace servers {
namespace {

constexpr const char* kHost = "127.0.0.1";
// 32 shifted left by 20 is 33,554,432 bytes, or 32 MiB.
constexpr size_t kMaxRequestBytes = size_t{32} << 20;
/// Enough for requests that are held back not to starve the others.
constexpr size_t kThreads = 16;

// Leaves `origin` and `wildcards` empty; the listener fills in the first, and the route table the
// second.
Request Translate(const httplib::Request& raw) {
  Request request;
  request.method = raw.method;
  request.path = raw.path;
  request.body = raw.body;
  for (const auto& [name, value] : raw.headers) {
    request.SetHeader(name, value);
  }
  for (const auto& [field, file] : raw.files) {
    request.files.push_back({field, file.filename, file.content_type, file.content});
  }
  return request;
}

void Send(const Reply& reply, httplib::Response& raw) {
  raw.status = reply.status;
  for (const auto& [name, value] : reply.headers) {
    raw.set_header(name, value);
  }
  switch (reply.delivery) {
    case Reply::Delivery::Whole:
      raw.set_content(reply.body, reply.contentType);
      break;
    case Reply::Delivery::Broken:
      // Announces one byte more than there is, such as 65537 for a body of 65536. Returning false
      // then makes httplib give up the connection.
      raw.set_content_provider(reply.body.size() + 1, reply.contentType,
                               [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                 sink.write(body.data(), body.size());
                                 return false;
                               });
      break;
    case Reply::Delivery::Endless:
      // Never reports that it is done, so the body is sent again and again until a write fails.
      raw.set_chunked_content_provider(reply.contentType,
                                       [body = reply.body](size_t, httplib::DataSink& sink) {
                                         return sink.write(body.data(), body.size());
                                       });
      break;
  }
}

}  // namespace

Listener::Listener(int port, Handler handler) : _server(std::make_unique<httplib::Server>()) {
  // Reads `_origin` without a lock, which works because Bind sets it before the accepting thread
  // starts.
  const auto serve = [this, handler = std::move(handler)](const httplib::Request& raw,
                                                          httplib::Response& response) {
    Request request = Translate(raw);
    request.origin = _origin;
    Send(handler(request), response);
  };
  _server->Get(".*", serve);
  _server->Post(".*", serve);
  _server->set_payload_max_length(kMaxRequestBytes);
  _server->set_tcp_nodelay(true);
  // An idle connection would occupy a thread, and delay stopping.
  _server->set_keep_alive_max_count(1);
  // httplib takes ownership of the bare pointer and deletes the pool itself.
  _server->new_task_queue = [] {
    return std::make_unique<httplib::ThreadPool>(kThreads).release();
  };
  Bind(port);

  _thread = std::jthread([this] { _server->listen_after_bind(); });
  // A stop that came before the server runs would be lost.
  while (!_server->is_running()) {
    std::this_thread::yield();
  }
}

// Stopping makes the accepting thread return. `_thread` is the last member, so it is joined first,
// while `_server` still exists.
Listener::~Listener() {
  _server->stop();
}

void Listener::Bind(int port) {
  // The default options let two servers share one port, each getting some of the requests.
  _server->set_socket_options([](socket_t socket) {
    const int enabled = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &enabled, sizeof enabled);
  });
  int bound = port;
  // With port 0 the system chooses, so the origin must be built from the bound port and not from
  // the argument.
  if (port == 0) {
    bound = _server->bind_to_any_port(kHost);
  } else if (!_server->bind_to_port(kHost, port)) {
    bound = -1;
  }
  if (bound < 0) {
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}", kHost, port));
  }
  _origin = fmt::format("http://{}:{}", kHost, bound);
}

}  // namespace servers
