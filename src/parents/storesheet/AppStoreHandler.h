#pragma once

#include <string>

#include "engine/Scripting.h"
#include "parents/storesheet/RectsPositionSaver.h"

namespace Kelvora::NativeStore {

/// Takes the messages of a native store sheet, which calls its actions by name.
class ReceiverAnswerFromAppStore : public Component {
 public:
  static void Describe(Schema<ReceiverAnswerFromAppStore>& schema);

  void AppStoreClosed(const std::string& /*message*/) const { OnReceiveCallback.Emit(); }
  void SkShowStart(const std::string& /*message*/) const { OnSkShow.Emit(); }
  void SkDismissFinish(const std::string& /*message*/) const { OnSkHide.Emit(); }

  Signal<> OnReceiveCallback;
  Signal<> OnSkShow;
  Signal<> OnSkHide;
};

/// The game's side of a native store sheet, for builds that have one. Create it with `Make`.
class AppStoreHandler : public Object {
 public:
  /// With `rotateScreen`, the sheet's closing frees the screen's rotation and restores the
  /// rectangles given to `Rects`.
  explicit AppStoreHandler(bool rotateScreen = false);

  /// Stops listening.
  void Dispose();
  RectSaver::RectsPositionSaver& Rects() const { return *_rectsPositionSaver; }

  Signal<> OnOpenAppStore;
  Signal<> OnCloseAppStore;

 private:
  /// The name that the native side addresses.
  static constexpr const char* _receiverName = "AppStoreHandler";
  /// Seconds for the screen to turn.
  static constexpr float _delay = 0.1F;

  Task<> AppStoreClosed();

  static inline AppLocal<Ref<ReceiverAnswerFromAppStore>> _receiverAnswerFromAppStore;
  Ref<RectSaver::RectsPositionSaver> _rectsPositionSaver = Make<RectSaver::RectsPositionSaver>();
  bool _rotateScreen;
};

}  // namespace Kelvora::NativeStore
