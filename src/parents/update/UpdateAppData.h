#pragma once

#include <string>
#include <vector>

#include "engine/Scripting.h"

namespace Kelvora::UpdateApp {

enum class UpdateType {
  None,
  Soft,   ///< A newer build exists.
  Force,  ///< This build may no longer run.
};

enum class StoreType { IOS, GooglePlay, Amazon };

/// The store that this build updates from.
class UpdateAppExtensions {
 public:
  static StoreType CurrentStoreType();
  /// As the version service knows it.
  static std::string GetPlatformName(StoreType store);
};

/// The app's page in one store.
struct UpdateDataLink {
  static void Describe(Schema<UpdateDataLink>& schema);

  StoreType Platform = StoreType::IOS;
  std::string StoreUrl;
};

/// The terms of the update prompt's texts.
struct PopupLocalizationTerms {
  static void Describe(Schema<PopupLocalizationTerms>& schema);

  std::string MainTitleForceText = "force-app-main-title-force";
  std::string MainTitleSoftText = "force-app-main-title-soft";
  std::string SecondTitleText = "force-app-second-title";
  std::string ButtonNowText = "force-app-button-now";
  std::string ButtonLaterText = "force-app-button-later";
  std::string ButtonCloseText = "force-app-button-close";
  std::string FontTerm = "font";
};

/// The settings of the version check and its prompt.
class UpdateAppData : public DataAsset {
 public:
  static void Describe(Schema<UpdateAppData>& schema);

  /// For the current store; empty, with an error logged, when it has none.
  std::string GetStoreLink() const;

  std::string URL = "https://versions.kelvora.example/version-manager/shared-api/check-version";
  int RequestTimeoutSeconds = 5;
  /// Few launches need it, so it is loaded only then.
  AssetReference<Template> UpdatePopupTemplate;
  PopupLocalizationTerms Terms;
  bool EnableInEditor = false;
  /// The installed build that is assumed in the editor.
  int BuildNumber = 0;

 private:
  std::vector<UpdateDataLink> _updateDataLinks;
};

}  // namespace Kelvora::UpdateApp
