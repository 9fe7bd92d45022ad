#pragma once

#include <vector>

#include "shell/garage/CustomScroll.h"

class GarageSkill;
class SelectColor;

/// The garage's row of vehicles. The one in the middle is the chosen one, and is saved as such.
class ScrollView : public CoreUtils::CustomScrollView::CustomScroll {
 public:
  static void Describe(Schema<ScrollView>& schema);

  /// Builds the row, with the saved vehicle in the middle.
  void Initialize();

  Task<> LoadCurrentCarAsync(CancellationToken token);

  /// Those that are still missing, one after the other.
  Task<> LoadCarsAsync(CancellationToken token);

  /// Makes the card's vehicle the chosen one. The bars follow after `showDelay` seconds.
  void ShowSkills(const SelectColor& selectColor, float showDelay);

 protected:
  void OnItemWillBeShown(const Ref<GameObject>& menuItem) override;
  void OnItemClicked(const Ref<GameObject>& /*menuItem*/) override {}

 private:
  /// The speed bar and the jump bar.
  std::vector<Ref<GarageSkill>> _garageSkills;

  /// In the order of the vehicles' ids.
  std::vector<Ref<SelectColor>> _transportSelections;
  int _currentId = 0;
};
