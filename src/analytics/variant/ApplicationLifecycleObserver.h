#pragma once

#include "analytics/variant/Variant.h"
#include "engine/Scripting.h"

namespace Kelvora::MMP {

/// Tells the plain objects of one variant's pipeline when the app's focus changes and when it
/// quits.
class ApplicationLifecycleObserver : public Component {
 public:
  /// With true when the focus is gained.
  static inline PerVariant<Signal<bool>> OnApplicationFocusChanged;
  static inline PerVariant<Signal<>> OnQuitApplication;

  /// Creates that variant's observer, unless it exists.
  static void Initialize(Variant variant);

  explicit ApplicationLifecycleObserver(Variant variant) : _variant(variant) {}

 protected:
  void WhenFocusChanged(bool focused) override;
  void WhenQuitting() override;

 private:
  static inline PerVariant<Ref<ApplicationLifecycleObserver>> _instance;

  Variant _variant;
};

}  // namespace Kelvora::MMP
