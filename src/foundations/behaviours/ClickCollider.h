#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"
#include "engine/ui/events/Handlers.h"

namespace KelvoraUtils::KXToolkitUtilities::AppUtils {

/// Passes a tap on its object on to whatever content has wired.
class ClickCollider : public Component, public IPointerClick {
 public:
  static void Describe(Schema<ClickCollider>& schema);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  Event<> _clickHandler;
};

}  // namespace KelvoraUtils::KXToolkitUtilities::AppUtils
