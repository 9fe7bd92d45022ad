#pragma once

#include "engine/Scripting.h"
#include "engine/content/Event.h"
#include "services/container/IComponentProvider.h"

class QuitGamePopup;

/// A screen's answer to the back key: its way back, or its quit panel.
class SystemButtonBack : public Component {
 public:
  static void Describe(Schema<SystemButtonBack>& schema);

  void Back();
  void TryShowQuitPopup() const;
  bool IsSomethingBlockBackButton() const;

  Event<> OnBack;

 protected:
  void WhenAwake() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  /// Empty on a screen without one.
  Ref<QuitGamePopup> _quitPopup;

  /// Going back switches its object off, so that a second press does nothing.
  bool _disableObj = true;
  Ref<IComponentProvider> _monoBehProvider;
};
