/*
 * Compares the installed build with the published ones and holds the launch behind a prompt when
 * an update is due. ValidateAppVersionAsync gets the status from GetUpdateStatus, and anything but
 * None goes on to ShowPopupAndWait. Without an answer from the version service the launch goes on,
 * while a build text that does not parse throws out to the caller.
 */
#include "parents/update/UpdateAppService.h"

#include "engine/core/Enum.h"
#include "engine/core/ParseInteger.h"
#include "foundations/native/MyNativeBindings.h"
#include "foundations/target/Context.h"
#include "parents/update/UpdateAppAnalytics.h"
#include "parents/update/UpdateAppPopupService.h"
#include "parents/update/UpdateAppRequestDataService.h"
#include "platform/Product.h"

namespace Kelvora::UpdateApp {
namespace {

using KXToolkitUtilities::NativeBindings::MyNativeBindings;

int ParseBuild(const std::string& text) {
  const std::optional<int> build = ParseInteger<int>(text);
  if (!build) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a build number", text));
  }
  return *build;
}

// With a minimum of 120 and a latest of 150, build 119 gives Force, 120 and 149 give Soft, and 150
// or higher gives None. Both texts are parsed before any comparison, so a bad latest build throws
// even where the minimum alone would decide.
UpdateType StatusOf(int installed, const UpdateAppRequestModel& published) {
  const int minimum = ParseBuild(published.MinimumRequired.Build);
  const int latest = ParseBuild(published.Latest.Build);
  if (installed < minimum) {
    return UpdateType::Force;
  }
  return installed < latest ? UpdateType::Soft : UpdateType::None;
}

}  // namespace

UpdateAppService::UpdateAppService(Ref<UpdateAppData> updateAppData,
                                   Ref<UpdateAppRequestDataService> requestDataService,
                                   Ref<IUpdateAppPopupService> updateAppPopupService,
                                   Ref<UpdateAppAnalytics> updateAppAnalytics)
    : _updateAppData(std::move(updateAppData)),
      _requestDataService(std::move(requestDataService)),
      _updateAppPopupService(std::move(updateAppPopupService)),
      _updateAppAnalytics(std::move(updateAppAnalytics)) {}

Task<> UpdateAppService::ValidateAppVersionAsync(CancellationToken token) const {
  const UpdateType status = co_await GetUpdateStatus(token);
  if (status != UpdateType::None) {
    co_await ShowPopupAndWait(status, token);
  }
}

Task<UpdateType> UpdateAppService::GetUpdateStatus(CancellationToken token) const {
  // In the editor the check is off unless the data enables it, and then no request is sent.
  if (Context::IsEditor() && !_updateAppData->EnableInEditor) {
    co_return UpdateType::None;
  }
  // The editor takes its build number from the data. On a device the native text is parsed before
  // the request, so a bad one throws without any network traffic.
  const int installed = Context::IsEditor() ? _updateAppData->BuildNumber
                                            : ParseBuild(MyNativeBindings::GetBuildNumber());
  const auto published = co_await _requestDataService->GetAppVersionDataAsync(
      App::Get<platform::Product>().identifier,
      UpdateAppExtensions::GetPlatformName(UpdateAppExtensions::CurrentStoreType()), token);
  if (!published) {
    co_return UpdateType::None;
  }
  const UpdateType status = StatusOf(installed, *published);
  Log::Info("[UpdateAppService] Update status: {}", EnumName(status));
  if (status == UpdateType::None) {
    // Reported only when the service has answered and the build is current, not when the answer is
    // missing.
    _updateAppAnalytics->ValidateUpdate();
  }
  co_return status;
}

Task<> UpdateAppService::ShowPopupAndWait(UpdateType type, CancellationToken token) const {
  // The first await covers showing the popup, the second its being hidden, which is what keeps the
  // caller waiting.
  co_await _updateAppPopupService->ShowAsync(type, token);
  co_await _updateAppPopupService->WaitForPopupHideAsync(token);
}

}  // namespace Kelvora::UpdateApp
