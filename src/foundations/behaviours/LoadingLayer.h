/*
 * Offers the spinner through static calls that act on one shared object, which is known once an
 * instance has started.
 */
#pragma once

#include "engine/Scripting.h"

/// The app's one full-screen spinner, which is its object's first child.
class LoadingLayer : public Component {
 public:
  static void Describe(Schema<LoadingLayer>& schema);

  static void ShowLoadingLayer() { SwitchLoader(true); }
  static void HideLoadingLayer() { SwitchLoader(false); }
  // False, without an error, before that start.
  static bool IsActive() { return _instance && _loaderGo && _loaderGo->IsActiveSelf(); }

 protected:
  void WhenStarted() override;

 private:
  static void SwitchLoader(bool on);

  static inline AppLocal<Ref<LoadingLayer>> _instance;
  static inline AppLocal<Ref<GameObject>> _loaderGo;

  // Read once, at start, so a later change has no effect.
  bool _clockwiseRotation = true;
};
