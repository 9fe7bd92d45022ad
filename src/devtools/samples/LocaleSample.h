#pragma once

#include <string>

#include "engine/Scripting.h"

namespace engine {
class Image;
}

/// A sample that shows one picture in the language of the button that was pressed.
class LocaleSample : public Component {
 public:
  static void Describe(Schema<LocaleSample>& schema);

  void OnButtonPressed(const std::string& shortCode) const;

  Ref<Image> tempImage;
};
