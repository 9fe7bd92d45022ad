#pragma once

#include "engine/Scripting.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace CoreUtils {

/// The progress bar of a bundle's download, which is unseen until there is progress to show.
class DownloadBar : public Object {
 public:
  /// The template has a child "progress" with the image that fills.
  DownloadBar(const Template& look, GameObject& parent, float scale);

  /// From 0 to 1.
  void ShowProgress(float progress) const;
  void Hide() const;
  /// Fills what is left, at a pace that lets a child see it.
  Task<> FillUp() const;

 private:
  Ref<CanvasGroup> _group;
  Ref<Image> _progress;
};

}  // namespace CoreUtils
