#pragma once

#include <vector>

#include "engine/Scripting.h"

/// Hides other objects each time that it is enabled.
class AtlasDisableElement : public Component {
 public:
  static void Describe(Schema<AtlasDisableElement>& schema);

 protected:
  void WhenEnabled() override;

 private:
  std::vector<Ref<GameObject>> _elements;
};
