#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace Kelvora::MMP {

/// The one outlet of the pipeline's diagnostics. It is silent: being offline or refused is no news.
struct MMPLog {
  static void Log(std::string_view /*message*/,
                  engine::LogLevel /*level*/ = engine::LogLevel::Info) {}
};

}  // namespace Kelvora::MMP
