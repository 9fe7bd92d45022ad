/*
 * Builds requests and failed responses by starting from the default members and setting only what
 * differs, so a plain Get has no time-out and the default reply limit.
 */
#include "engine/net/HttpRequest.h"

#include <utility>

namespace engine {

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
  HttpRequest request = Get(std::move(url));
  request.method = Method::Post;
  request.headers.push_back({"Content-Type", "application/json"});
  request.body = std::move(json);
  return request;
}

HttpRequest HttpRequest::PostForm(std::string url, std::vector<HttpFormFile> files) {
  HttpRequest request = Get(std::move(url));
  request.method = Method::Post;
  request.form = std::move(files);
  return request;
}

// The status stays 0 and the body empty, as for a server that did not answer.
HttpResponse HttpResponse::Failure(HttpResult result, std::string error) {
  HttpResponse response;
  response.result = result;
  response.error = std::move(error);
  return response;
}

}  // namespace engine
