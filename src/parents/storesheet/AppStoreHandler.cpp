/*
 * Passes the messages of a native store sheet on to the game. One receiver object, shared by the
 * handlers of an app, turns the native calls into signals, and each handler listens to it from
 * construction until Dispose. When the sheet closes, a rotating handler first frees the
 * orientation and starts restoring the saved rectangles, and then OnCloseAppStore goes out.
 */
#include "parents/storesheet/AppStoreHandler.h"

#include "engine/content/Schema.h"
#include "platform/DeviceSettings.h"

namespace Kelvora::NativeStore {

void ReceiverAnswerFromAppStore::Describe(Schema<ReceiverAnswerFromAppStore>& schema) {
  schema.Action("AppStoreClosed", &ReceiverAnswerFromAppStore::AppStoreClosed);
  schema.Action("SkShowStart", &ReceiverAnswerFromAppStore::SkShowStart);
  schema.Action("SkDismissFinish", &ReceiverAnswerFromAppStore::SkDismissFinish);
}

AppStoreHandler::AppStoreHandler(bool rotateScreen) : _rotateScreen(rotateScreen) {
  Ref<ReceiverAnswerFromAppStore>& receiver = *_receiverAnswerFromAppStore;
  // The first handler creates the receiver; later ones find it, because it outlives scene changes.
  if (!receiver) {
    receiver = GameObject::Create(_receiverName)->Add<ReceiverAnswerFromAppStore>();
    receiver->Owner().KeepAcrossScenes();
  }
  receiver->OnReceiveCallback.Subscribe(this, &AppStoreHandler::AppStoreClosed);
  receiver->OnSkShow.Subscribe(this, [] { Log::Info("[AppStoreHandler] Appstore SKShowStart"); });
  receiver->OnSkHide.Subscribe(this,
                               [] { Log::Info("[AppStoreHandler] Appstore SKDismissFinish"); });
}

void AppStoreHandler::Dispose() {
  if (const Ref<ReceiverAnswerFromAppStore> receiver = *_receiverAnswerFromAppStore) {
    receiver->OnReceiveCallback.Unsubscribe(this);
    receiver->OnSkShow.Unsubscribe(this);
    receiver->OnSkHide.Unsubscribe(this);
  }
}

Task<> AppStoreHandler::AppStoreClosed() {
  // Without rotation there is nothing to wait for, and the close is announced at once.
  if (_rotateScreen) {
    App::Get<platform::OrientationSettings>().orientation =
        platform::ScreenOrientation::AutoRotation;
    co_await Delay(_delay);
    _rectsPositionSaver->RevertRects();
  }
  OnCloseAppStore.Emit();
  Log::Info("[AppStoreHandler] Appstore closed.");
}

}  // namespace Kelvora::NativeStore
