#pragma once

#include <string>

#include "engine/storage/Json.h"

namespace Kelvora::MMP {

/// The maker's services expect null where a record's text is not set.
inline engine::Json TextOrNull(const std::string& text) {
  return text.empty() ? engine::Json() : engine::Json(text);
}

/// Throws JsonError for anything else, null included.
inline void RequireObject(const engine::Json& json) {
  if (!json.IsObject()) {
    throw engine::JsonError("A JSON object was expected");
  }
}

}  // namespace Kelvora::MMP
