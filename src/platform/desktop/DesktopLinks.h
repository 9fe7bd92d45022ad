#pragma once

#include <string>
#include <vector>

#include "platform/Links.h"

namespace platform {

/// Records links, and passes them to the desktop's handler when it has one.
class DesktopLinks : public Links {
 public:
  /// `handler` is the program that takes a link as its one argument; empty for none.
  explicit DesktopLinks(std::string handler) : _handler(std::move(handler)) {}

  const std::vector<std::string>& Opened() const { return _opened; }

 protected:
  void Launch(const std::string& url) override;

 private:
  std::string _handler;
  std::vector<std::string> _opened;
};

}  // namespace platform
