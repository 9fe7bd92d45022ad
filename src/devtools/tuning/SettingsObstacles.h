#pragma once

#include "engine/Scripting.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

/// The panel of obstacle chances. They are kept as preferences, which only the panel reads.
class SettingsObstacles : public Component {
 public:
  static void Describe(Schema<SettingsObstacles>& schema);

  /// Shows or hides the panel.
  void StatePanel() const;

  /// Flips `UseSettings`.
  void Switch();

  /// In per cent; 0 until it is set.
  int GetChance(int id) const;
  void SetChance(int id, int percentage) const;

  static inline AppLocal<Ref<SettingsObstacles>> Instance;
  static inline AppLocal<bool> IsActive;

  bool UseSettings = false;

 protected:
  void WhenAwake() override;

 private:
  Ref<GameObject> _panel;
  Ref<Text> _text;
};

/// The slider of one obstacle's chance, and the number beside it.
class ValueObstacles : public Component {
 public:
  static void Describe(Schema<ValueObstacles>& schema);

  /// Shows and stores the slider's new value, 0 to 1.
  void ViewText(float value) const;

 protected:
  void WhenStarted() override;

 private:
  Ref<Slider> _slider;
  Ref<Text> _value;
  int _id = 0;
};
