#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Scripting.h"

namespace CoreUtils {

/// Writes large files without holding up the frame.
class BigFileTransfer : public Component {
 public:
  /// Runs on the worker's thread, so it must touch nothing of the engine's.
  using OnWriteComplete = std::function<void(bool success)>;

  static inline AppLocal<Ref<BigFileTransfer>> instance;

  /// Replaces the file with `data`. The callback gets false when the file cannot be written, or
  /// when a later write to the same path has overtaken this one.
  static Task<> WriteAllBytesAsync(std::string data, std::filesystem::path savePath,
                                   OnWriteComplete callback = nullptr);

 protected:
  void WhenAwake() override;
};

}  // namespace CoreUtils
