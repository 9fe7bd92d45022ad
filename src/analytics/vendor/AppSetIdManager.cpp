/*
 * Reads the App Set ID from Google Play services over the Android bridge. GetAppSetIdAsync creates
 * the platform's task, ProcessTaskAsync polls it until it is complete, and HandleTaskResult turns
 * the outcome into an id or none. Initialize keeps the answer for its variant and marks the read
 * as ended, which releases those in WaitUntilInitialized even when there is no id.
 */
#include "analytics/vendor/AppSetIdManager.h"

#include "platform/android/AndroidBridge.h"

namespace Kelvora::MMP {

namespace {

using platform::AndroidValue;
using Id = AppSetIdManager::Id;

// The first check comes at once; 100 attempts with 0.1 seconds after each give up after about 10
// seconds.
constexpr int kMaxAttempts = 100;
constexpr float kSecondsBetweenAttempts = 0.1F;

AndroidValue CreateAppSetIdTask() {
  auto& bridge = App::Get<platform::AndroidBridge>();
  const AndroidValue context = bridge.CurrentActivity().Call("getApplicationContext");
  const AndroidValue client =
      bridge.Class("com.google.android.gms.appset.AppSet").Call("getClient", {context});
  return client.Call("getAppSetIdInfo");
}

std::string FailureOf(const AndroidValue& task) {
  const AndroidValue exception = task.Call("getException");
  // A null exception must not be asked for its message, and a message can itself be null; both end
  // as "Unknown error".
  const AndroidValue message = exception.IsNull() ? nullptr : exception.Call("getMessage");
  return message.IsNull() ? "Unknown error" : message.AsText();
}

Id HandleTaskResult(const AndroidValue& task) {
  try {
    // Success is checked first because getResult throws for a task that failed.
    if (!task.Call("isSuccessful").AsBool()) {
      Log::Error("App Set ID request failed: {}", FailureOf(task));
      return std::nullopt;
    }
    const std::string id = task.Call("getResult").Call("getId").AsText();
    if (id.empty()) {
      Log::Warning("App Set ID is empty");
      return std::nullopt;
    }
    Log::Info("Successfully retrieved App Set ID: {}", id);
    return id;
  } catch (const std::exception& error) {
    Log::Error("Error processing App Set ID result: {}", error.what());
    return std::nullopt;
  }
}

Task<Id> ProcessTaskAsync(AndroidValue task) {
  try {
    for (int attempts = 0; attempts < kMaxAttempts; ++attempts) {
      if (task.Call("isComplete").AsBool()) {
        co_return HandleTaskResult(task);
      }
      co_await Delay(kSecondsBetweenAttempts);
    }
    Log::Error("App Set ID request timed out");
  } catch (const std::exception& error) {
    Log::Error("Error while waiting for App Set ID task: {}", error.what());
  }
  co_return std::nullopt;
}

}  // namespace

Task<> AppSetIdManager::Initialize(Variant variant) {
  // If Initialize runs again, waiters wait for the new answer, while AppSetId still returns the
  // old one.
  _reads[variant].hasEnded = false;
  const Id id = co_await GetAppSetIdAsync();
  // The id and the flag are set together, without a suspension between them, so whoever sees
  // hasEnded also finds the id.
  _reads[variant] = {.id = id, .hasEnded = true};
}

Task<> AppSetIdManager::WaitUntilInitialized(Variant variant, CancellationToken token) {
  return WaitUntil([variant] { return IsInitialized(variant); }, std::move(token));
}

Task<Id> AppSetIdManager::GetAppSetIdAsync() {
  AndroidValue task;
  try {
    // A throw skips the assignment, and the null test below then ends the read without an id.
    task = CreateAppSetIdTask();
  } catch (const std::exception& error) {
    Log::Error("Failed to initialize App Set ID request: {}", error.what());
  }
  if (task.IsNull()) {
    co_return std::nullopt;
  }
  co_return co_await ProcessTaskAsync(std::move(task));
}

}  // namespace Kelvora::MMP
