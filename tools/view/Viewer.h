#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Object.h"
#include "engine/graphics/Bitmap.h"
#include "engine/ui/scripted/ScriptedInput.h"

namespace view {

/// Where the camera is put. What is not given stays as the content has it, or frames all there is.
struct Framing {
  std::optional<engine::Vec2> centre;
  std::optional<float> size;
};

/// Shows content in the running headless app, and takes pictures of it.
class Viewer : public engine::Object, public engine::ScriptedInput {
 public:
  Viewer();

  /// A scene by its name, or a template, a skeleton or a sprite by its address.
  void Show(const std::string& address);
  void ShowScene(const std::string& address);

  void Wait(float seconds);
  /// Loops the animation on every skeleton that has it.
  static void Play(const std::string& animation);
  static void Wear(const std::string& skin);

  void TakePicture(const Framing& framing);
  /// All the pictures so far, in rows, shrunk to keep the sheet viewable.
  engine::Bitmap ContactSheet() const;

  int ErrorCount() const { return _errorCount; }
  int DrawCalls() const { return _drawCalls; }

 private:
  void RunFrame() override;

  std::vector<engine::Bitmap> _pictures;
  int _errorCount = 0;
  int _drawCalls = 0;
};

}  // namespace view
