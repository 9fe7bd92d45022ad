#pragma once

#include <filesystem>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class Texture;

/// How a request for a picture ended. The body holds the picture's file.
struct PictureResponse : HttpResponse {
  /// Set on success.
  Ref<Texture> picture;
};

/// Requests that never block a frame and always end in a later one. A failure is reported in the
/// response; only a cancelled token throws, and it also aborts the request.
///
///     const HttpResponse reply = co_await Http::Send(HttpRequest::PostJson(url, body), token);
class Http {
 public:
  static Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

  /// Decodes the reply on a worker; what is no picture is a data-processing error.
  static Task<PictureResponse> GetPicture(std::string url, CancellationToken token = {});
  static Task<PictureResponse> GetPicture(HttpRequest request, CancellationToken token = {});

  /// Stores a successful reply as the file, whole. After any failure the file is as it was.
  static Task<HttpResponse> Download(HttpRequest request, std::filesystem::path file,
                                     CancellationToken token = {});
};

}  // namespace engine
