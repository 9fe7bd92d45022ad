#pragma once

#include <functional>
#include <string>

#include "engine/Scripting.h"
#include "foundations/shared/CoreEvents.h"

/// Makes independent web requests, with no queue, retry or time-out, and reports each outcome
/// through its events. A request outlives the component.
class WebContentRequester : public Component {
 public:
  static void Describe(Schema<WebContentRequester>& schema);

  void SendRequest(const std::string& url);
  Task<> GetRequest(std::string url);

  /// Fetches a picture below `AppStorage::CdnDomain`. A failure shows only in the log.
  void DownloadImage(const std::string& path);

  void SendPostRequest(const std::string& url, const std::string& json);

  void SubscribeOnSuccess(const WeakOwner& owner, std::function<void(std::string)> callback);
  void UnsubscribeOnSuccess(const WeakOwner& owner);
  void SubscribeOnFail(const WeakOwner& owner, std::function<void()> callback);
  void UnsubscribeOnFail(const WeakOwner& owner);

 private:
  Task<> GetTextureRequest(std::string url);
  Task<> PostRequest(std::string url, std::string json);

  StringCoreEvent _onRequestSuccess;
  Event<> _onRequestFail;
  Texture2DCoreEvent _onTextureRequestSuccess;
};
