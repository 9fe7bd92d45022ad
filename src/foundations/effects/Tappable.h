#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"
#include "engine/ui/events/Handlers.h"

/// Answers a tap. Unlike a button it leaves the press to whatever lies around it, such as a
/// carousel.
class Tappable : public Component, public IPointerClick {
 public:
  static void Describe(Schema<Tappable>& schema);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  Event<> _onTap;
};
