/*
 * Picks the handler for a request and builds the replies that handlers return. Routes are tried in
 * order and the first match wins: `Get` and `Post` add at the back, `Prepend` at the front. A
 * match also fills the request's wildcards, which handlers read by position.
 */
#include "services/RouteTable.h"

#include <utility>

#include "engine/core/Letters.h"
#include "engine/storage/Json.h"

namespace servers {
namespace {

constexpr int kFound = 302;
constexpr size_t kFillerBytes = 65536;

bool Match(std::string_view pattern, std::string_view path, std::vector<std::string>& wildcards) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) {
    return pattern == path;
  }
  if (!path.starts_with(pattern.substr(0, star))) {
    return false;
  }
  // The end may equal the path's size, so a star can also match nothing.
  for (size_t end = star; end <= path.size(); ++end) {
    if (Match(pattern.substr(star + 1), path.substr(end), wildcards)) {
      // Reached only when all the rest has matched, from the last star back to the first.
      // Inserting at the front restores the pattern's order, and failed tries leave nothing
      // behind.
      wildcards.emplace(wildcards.begin(), path.substr(star, end - star));
      return true;
    }
  }
  return false;
}

Reply Filler(Reply::Delivery delivery) {
  Reply reply = Reply::Text(std::string(kFillerBytes, ' '));
  reply.delivery = delivery;
  return reply;
}

}  // namespace

// A missing header and an empty one look the same to the caller.
std::string Request::Header(std::string_view name) const {
  const auto header = headers.find(engine::LowerCase(name));
  return header != headers.end() ? header->second : std::string();
}

void Request::SetHeader(std::string_view name, std::string value) {
  headers[engine::LowerCase(name)] = std::move(value);
}

Reply Reply::Text(std::string text, int status) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(text);
  return reply;
}

Reply Reply::Json(const engine::Json& json, int status) {
  Reply reply = Bytes(json.ToText(), "application/json");
  reply.status = status;
  return reply;
}

Reply Reply::Bytes(std::string bytes, std::string contentType) {
  Reply reply = Text(std::move(bytes));
  reply.contentType = std::move(contentType);
  return reply;
}

Reply Reply::NotFound() {
  return Text("Not Found", kNotFound);
}

Reply Reply::Redirect(std::string location) {
  Reply reply = Text("", kFound);
  reply.headers.push_back({"Location", std::move(location)});
  return reply;
}

Reply Reply::Broken() {
  return Filler(Delivery::Broken);
}

Reply Reply::Endless() {
  return Filler(Delivery::Endless);
}

void RouteTable::Get(std::string pattern, Handler handler) {
  _routes.push_back({"GET", std::move(pattern), std::move(handler)});
}

void RouteTable::Post(std::string pattern, Handler handler) {
  _routes.push_back({"POST", std::move(pattern), std::move(handler)});
}

void RouteTable::Prepend(std::string pattern, Handler handler) {
  _routes.insert(_routes.begin(), {"", std::move(pattern), std::move(handler)});
}

// Expects a request with empty wildcards. The pointer leads into `_routes`, so it holds only until
// the table changes.
const Handler* RouteTable::Find(Request& request) const {
  for (const Route& route : _routes) {
    const bool takesMethod = route.method.empty() || route.method == request.method;
    if (takesMethod && Match(route.pattern, request.path, request.wildcards)) {
      return &route.handler;
    }
  }
  return nullptr;
}

bool RouteTable::Matches(std::string_view pattern, std::string_view path) {
  std::vector<std::string> ignored;
  return Match(pattern, path, ignored);
}

}  // namespace servers
