#pragma once

#include <cstdint>
#include <string>

#include "analytics/variant/Variant.h"
#include "engine/Scripting.h"

namespace Kelvora::MMP {

/// What the pipeline knows about the device and the install.
class IDeviceInfoProvider {
 public:
  static constexpr const char* kFirstStartCompletedKey = "FirstStartCompleted";
  static constexpr const char* kFirstStartPendingKey = "FirstStartPending";

  virtual ~IDeviceInfoProvider() = default;

  virtual std::string GetPlatform() const = 0;
  virtual std::string GetDeviceType() const = 0;

  /// The first call fixes it for good, so it belongs after the read of the App Set ID.
  virtual std::string GetVendorId() const = 0;

  /// In seconds.
  virtual std::int64_t GetUnixTimestamp() const = 0;
  /// A new install stays new until its first start is stored: the shelf stores its hash during the
  /// first launch, which may end before then.
  virtual bool IsFirstInstall() const = 0;
  virtual void MarkFirstInstallPending() const = 0;
  virtual void MarkFirstInstallCompleted() const = 0;
};

/// Answers from the platform and the preferences.
class DeviceInfoProvider : public Object, public IDeviceInfoProvider {
 public:
  explicit DeviceInfoProvider(Variant variant) : _variant(variant) {}

  std::string GetPlatform() const override;
  std::string GetDeviceType() const override;
  std::string GetVendorId() const override { return GetDeviceGuid(); }
  std::int64_t GetUnixTimestamp() const override { return Time::UnixSeconds(); }
  bool IsFirstInstall() const override;
  void MarkFirstInstallPending() const override;
  void MarkFirstInstallCompleted() const override;

  /// The saved id, else the App Set ID, else a new GUID.
  virtual std::string GetDeviceGuid() const;

 private:
  Variant _variant;
};

}  // namespace Kelvora::MMP
