#pragma once

#include <vector>

#include "engine/Scripting.h"
#include "foundations/carousel/MenuScrollview.h"
#include "services/progress/PackType.h"

namespace engine {
class SoundEvent;
}  // namespace engine

namespace Kelvora::Trekko::Menu {

/// The size of the menu's cards and the gap between them, in canvas units.
class AdditionalScrollSettings {
 public:
  static void Describe(Schema<AdditionalScrollSettings>& schema);

  float SpaceBetweenItems() const;
  float DistanceBetweenItems() const { return _menuItemSize.x + SpaceBetweenItems(); }

 private:
  Vec2 _menuItemSize{900};
  float _spaceBetweenItems_shortScreen = 60;  // NOLINT(readability-identifier-naming)
  float _spaceBetweenItems_longScreen = 200;  // NOLINT(readability-identifier-naming)
  float _minScreenRatioOfLongScreen = 1.35F;
};

/// The main menu: a ring of the worlds' cards, of which the middle one opens its level gallery.
class MenuController : public CoreUtils::CustomScrollView::MenuScrollview {
 public:
  static void Describe(Schema<MenuController>& schema);

  /// Opens the parents' area for whoever passes the gate.
  static void OnForParentsButtonPressed();

 protected:
  void WhenStarted() override;
  void OnItemClicked(const Ref<GameObject>& menuItem) override;

 private:
  Ref<GameObject> CreateCard(PackType pack) const;

  std::vector<Ref<Template>> _worlds;
  Ref<GameObject> _atlas;
  Ref<SoundEvent> _getSound;
  Ref<SoundEvent> _openDoorSound;
  AdditionalScrollSettings _additionalScrollSettings;
  Ref<GameObject> parentPageButton;
};

}  // namespace Kelvora::Trekko::Menu
