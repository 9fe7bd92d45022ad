#pragma once

#include "engine/Scripting.h"

namespace Kelvora::Helpers {

/// Narrows a full-screen panel on both sides alike, to keep it clear of a cut-out in either.
class SafeAreaHelper : public Component {
 public:
  static void Describe(Schema<SafeAreaHelper>& schema);

  void Refresh();

 protected:
  void EachLateFrame() override;

 private:
  /// Read once for the whole run, so that no panel jumps when the device is turned.
  static inline AppLocal<bool> _isInitialized;
  static inline AppLocal<Rect> _safeArea;
  static inline AppLocal<Vec2> _screenSize;

  /// Pixels of a cut-out that the panel's own margin allows for.
  float _minMarginX = 0;
};

}  // namespace Kelvora::Helpers
