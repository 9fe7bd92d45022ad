#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "engine/tween/Tween.h"

/// The panel of the driving controls, which slides in from below.
class GasAndPedalUI : public Component {
 public:
  static inline AppLocal<Ref<GasAndPedalUI>> Instance;

  static void Describe(Schema<GasAndPedalUI>& schema);

  void Show();
  void Hide();
  /// The slide alone. It replaces one that is still running.
  Tween ToggleState(bool show);
  void ToggleUIElements(bool state) const;

 protected:
  void WhenAwake() override;

 private:
  std::vector<Ref<GameObject>> _uiElements;
  Tween _slide;
  /// In place, or on its way in.
  bool _showed = false;
};
