#pragma once

#include <string>

namespace platform {

/// Hands links to the device's browser, mail client or store, as `App::Get<Links>()`.
class Links {
 public:
  virtual ~Links() = default;

  /// Links come from servers too, so only http, https, mailto, market and amzn ones are opened.
  /// Any other is logged as a warning.
  void Open(const std::string& url);

 protected:
  virtual void Launch(const std::string& url) = 0;
};

}  // namespace platform
