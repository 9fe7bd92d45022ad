#pragma once

#include "engine/Scripting.h"
#include "engine/ui/events/Handlers.h"

/// The jump button. It goes away once the last mission item is collected.
class JumpController : public Component, public IPointerDown {
 public:
  static inline AppLocal<Ref<JumpController>> Instance;

  static void Describe(Schema<JumpController>& schema);

  void OnPointerDown(const PointerEvent& event) override;
  /// Asks for a jump without locking the button.
  void Jump() const { OnJump.Emit(); }

  Signal<> OnJump;

 protected:
  void WhenAwake() override { Instance = this; }
  void WhenStarted() override;

 private:
  Task<> PressAsync(CancellationToken token) const;
};
