/*
 * Sets up the shared spinner hidden, keeps it across scenes and switches it on request.
 */
#include "foundations/behaviours/LoadingLayer.h"

#include <stdexcept>

#include "engine/content/Schema.h"

void LoadingLayer::Describe(Schema<LoadingLayer>& schema) {
  schema.Field("_clockwiseRotation", &LoadingLayer::_clockwiseRotation);
  schema.Action("ShowLoadingLayer", &LoadingLayer::ShowLoadingLayer);
  schema.Action("HideLoadingLayer", &LoadingLayer::HideLoadingLayer);
}

void LoadingLayer::WhenStarted() {
  // A duplicate leaves before it touches the shared spinner reference.
  if (_instance) {
    Owner().Destroy();
    return;
  }
  _instance = this;
  _loaderGo = Owner().Child(0);
  _loaderGo->SetActive(false);
  if (_clockwiseRotation) {
    // Mirroring across x makes a turning spinner appear to turn the other way.
    _loaderGo->SetLocalScale({-1, 1, 1});
  }
  Owner().KeepAcrossScenes();
}

void LoadingLayer::SwitchLoader(bool on) {
  if (_loaderGo) {
    _loaderGo->SetActive(on);
  } else {
    // A call before an instance has started is logged and changes nothing.
    Log::Exception(std::runtime_error("Not found loader in scene"));
  }
}
