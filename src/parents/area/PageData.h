#pragma once

#include <string>

#include "engine/Scripting.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace KelvoraUtils::KXToolkitAppIntegration::ForParents {

/// A page of the parents' area and its entry in the menu.
struct PageData : DataAsset {
  static void Describe(Schema<PageData>& schema);

  std::string Name;
  Ref<Sprite> MenuIcon;
  /// Its root has a `PageSetup`.
  Ref<Template> Content;
};

}  // namespace KelvoraUtils::KXToolkitAppIntegration::ForParents
