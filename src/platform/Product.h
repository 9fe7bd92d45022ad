#pragma once

#include <string>

namespace platform {

/// What the installed app is called, as `App::Get<Product>()`.
struct Product {
  std::string name = "Trekko";
  std::string identifier = "com.kelvora.trekko";
  std::string version = "1.0.0";
};

}  // namespace platform
