/*
 * Sends each request as its own coroutine and reports through events once the response is in. GET
 * and POST share the success and failure events, which carry no address, so a listener cannot tell
 * which request an outcome belongs to. Outcomes arrive as responses finish, not in the order of
 * sending. Pictures have a success event of their own.
 */
#include "foundations/web/WebContentRequester.h"

#include "engine/content/Schema.h"
#include "engine/graphics/Texture.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "foundations/preferences/AppStorage.h"

namespace {

/// A request that never ends would hold its connection for the rest of the launch.
constexpr float kLongestSeconds = 20;

// Every request here passes through this, so each one carries the limit of 20 seconds.
HttpRequest Bounded(HttpRequest request) {
  request.timeout = kLongestSeconds;
  return request;
}

}  // namespace

void WebContentRequester::Describe(Schema<WebContentRequester>& schema) {
  schema.Field("_onRequestSuccess", &WebContentRequester::_onRequestSuccess);
  schema.Field("_onRequestFail", &WebContentRequester::_onRequestFail);
  schema.Field("_onTextureRequestSuccess", &WebContentRequester::_onTextureRequestSuccess);
  schema.Action("SendRequest", &WebContentRequester::SendRequest);
  schema.Action("DownloadImage", &WebContentRequester::DownloadImage);
}

void WebContentRequester::SendRequest(const std::string& url) {
  GetRequest(url);
}

// The slash is added here, so `path` starts without one: "a/b.png" becomes the domain followed by
// "/a/b.png".
void WebContentRequester::DownloadImage(const std::string& path) {
  GetTextureRequest(*AppStorage::CdnDomain + "/" + path);
}

void WebContentRequester::SendPostRequest(const std::string& url, const std::string& json) {
  Log::Info("POST path: {}", url);
  Log::Info("POST data: {}", json);
  PostRequest(url, json);
}

// The owner is also the key for unsubscribing, so pass the same one to both calls.
void WebContentRequester::SubscribeOnSuccess(const WeakOwner& owner,
                                             std::function<void(std::string)> callback) {
  _onRequestSuccess.Subscribe(owner, std::move(callback));
}

void WebContentRequester::UnsubscribeOnSuccess(const WeakOwner& owner) {
  _onRequestSuccess.Unsubscribe(owner);
}

void WebContentRequester::SubscribeOnFail(const WeakOwner& owner, std::function<void()> callback) {
  _onRequestFail.Subscribe(owner, std::move(callback));
}

void WebContentRequester::UnsubscribeOnFail(const WeakOwner& owner) {
  _onRequestFail.Unsubscribe(owner);
}

// The address is taken by value because the coroutine still needs it after the wait, when the
// caller's string may be gone. Awaiting the task tells only that the request has ended; the
// outcome comes through the events.
Task<> WebContentRequester::GetRequest(std::string url) {
  const HttpResponse response = co_await Http::Send(Bounded(HttpRequest::Get(url)));
  if (!response.Succeeded()) {
    const char* kind =
        response.result == HttpResult::ProtocolError ? ": HTTP Error: " : ": Error: ";
    Log::Error("{}{}{}", Url::LastSegment(url), kind, response.error);
    _onRequestFail.Emit();
    co_return;
  }
  Log::Info("GET response: {}", Log::Excerpt(response.body));
  _onRequestSuccess.Emit(response.body);
}

Task<> WebContentRequester::GetTextureRequest(std::string url) {
  const PictureResponse response = co_await Http::GetPicture(Bounded(HttpRequest::Get(url)));
  if (!response.Succeeded()) {
    Log::Error(response.error);
    co_return;
  }
  Log::Info("GET Texture response: {}", url);
  // The address goes along with the picture, so that listeners can match it to what they asked
  // for.
  _onTextureRequestSuccess.Emit(url, response.picture);
}

Task<> WebContentRequester::PostRequest(std::string url, std::string json) {
  const HttpResponse response =
      co_await Http::Send(Bounded(HttpRequest::PostJson(std::move(url), std::move(json))));
  if (!response.Succeeded()) {
    Log::Error(response.error);
    _onRequestFail.Emit();
    co_return;
  }
  Log::Info("POST response: {}", Log::Excerpt(response.body));
  _onRequestSuccess.Emit(response.body);
}
