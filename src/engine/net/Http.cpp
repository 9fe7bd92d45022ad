/*
 * Turns calls on the app's HttpClient into finished results: a plain reply, a decoded picture or a
 * stored file. GetPicture and Download both wait for Send, return early unless it succeeded, and
 * report a failure of their own step in the same response. Both look at the token again at the
 * end, as it may have been cancelled during that step.
 */
#include "engine/net/Http.h"

#include <utility>

#include "engine/core/App.h"
#include "engine/core/Workers.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Texture.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// Status and body stay as received, so a reply with status 200 can still carry a data-processing
// error.
void MarkUnusable(HttpResponse& response, const std::exception& reason) {
  response.result = HttpResult::DataProcessingError;
  response.error = reason.what();
}

}  // namespace

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token) {
  return App::Get<HttpClient>().Send(std::move(request), std::move(token));
}

Task<PictureResponse> Http::GetPicture(std::string url, CancellationToken token) {
  return GetPicture(HttpRequest::Get(std::move(url)), std::move(token));
}

Task<PictureResponse> Http::GetPicture(HttpRequest request, CancellationToken token) {
  PictureResponse response{co_await Send(std::move(request), token), nullptr};
  if (!response.Succeeded()) {
    co_return response;
  }
  try {
    // The worker decodes its own copy of the bytes; the texture is made only after that wait.
    response.picture = Make<Texture>(
        co_await RunOnWorker([bytes = response.body] { return DecodePicture(bytes); }));
  } catch (const std::exception& error) {
    MarkUnusable(response, error);
  }
  token.ThrowIfCancelled();
  co_return response;
}

Task<HttpResponse> Http::Download(HttpRequest request, std::filesystem::path file,
                                  CancellationToken token) {
  HttpResponse response = co_await Send(std::move(request), token);
  if (!response.Succeeded()) {
    co_return response;
  }
  try {
    co_await Files::WriteAsync(std::move(file), response.body);
  } catch (const FileError& error) {
    MarkUnusable(response, error);
  }
  token.ThrowIfCancelled();
  co_return response;
}

}  // namespace engine
