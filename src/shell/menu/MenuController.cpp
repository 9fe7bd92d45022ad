/*
 * Builds the main menu from card templates and reacts to taps on its cards. At start it creates
 * one card for each entry of the pack priority list, hands them to the scroll view and scrolls to
 * the current pack. The order of that list ties everything together, since one index gives both
 * the scroll offset and the centre card. A tap stores the chosen world through its World component
 * and then starts the change to the gallery scene.
 */
#include "shell/menu/MenuController.h"

#include <algorithm>

#include "engine/audio/SoundEvent.h"
#include "engine/audio/SoundEventPlayer.h"
#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/core/Screen.h"
#include "engine/ui/layout/RectTransform.h"
#include "foundations/curtains/SceneTransition.h"
#include "parents/gate/ParentalGateMath.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/Variables.h"
#include "services/states/StateChanger.h"
#include "shell/menu/World.h"

namespace Kelvora::Trekko::Menu {

namespace {

/// World units by which the cards make room for their titles.
constexpr Vec3 kCardDrop{0, -0.7F, 0};
constexpr float kDoorSoundDelay = 0.5F;
// Longer than the door sound's delay, so that the sound starts while the transition is still
// running.
constexpr float kEnterWorldSeconds = 3;
constexpr float kEnterParentsSeconds = 1;

}  // namespace

void AdditionalScrollSettings::Describe(Schema<AdditionalScrollSettings>& schema) {
  schema.Field("_menuItemSize", &AdditionalScrollSettings::_menuItemSize);
  schema.Field("_spaceBetweenItems_shortScreen",
               &AdditionalScrollSettings::_spaceBetweenItems_shortScreen);
  schema.Field("_spaceBetweenItems_longScreen",
               &AdditionalScrollSettings::_spaceBetweenItems_longScreen);
  schema.Field("_minScreenRatioOfLongScreen",
               &AdditionalScrollSettings::_minScreenRatioOfLongScreen);
}

// With the default values, a 4:3 screen (1.33) is below 1.35 and gets the gap of 60, while 16:9
// (1.78) gets 200. A ratio of exactly 1.35 counts as long.
float AdditionalScrollSettings::SpaceBetweenItems() const {
  return Screen::Aspect() < _minScreenRatioOfLongScreen ? _spaceBetweenItems_shortScreen
                                                        : _spaceBetweenItems_longScreen;
}

void MenuController::Describe(Schema<MenuController>& schema) {
  schema.Base<MenuScrollview>();
  schema.Field("_worlds", &MenuController::_worlds);
  schema.Field("_atlas", &MenuController::_atlas);
  schema.Field("_getSound", &MenuController::_getSound);
  schema.Field("_openDoorSound", &MenuController::_openDoorSound);
  schema.Field("_additionalScrollSettings", &MenuController::_additionalScrollSettings);
  schema.Field("parentPageButton", &MenuController::parentPageButton);
  schema.Action("OnForParentsButtonPressed", &MenuController::OnForParentsButtonPressed);
}

// The scene change is handed to the gate as a callback, so the press by itself loads nothing.
void MenuController::OnForParentsButtonPressed() {
  const auto enter = [] {
    SceneTransition::_instance()->LoadSceneAsyncWithTransition("ForParents", kEnterParentsSeconds);
  };
  ParentalGateMath::instance->Show(enter, nullptr, /*withAnimation=*/true);
}

void MenuController::WhenStarted() {
  AllServices::Single<StateChanger>()->ChangeState(GameStateType::Common);
  // The album's object stays hidden while the saved card stage is 0.
  _atlas->SetActive(SaveProfil::LoadCardStage() != 0);

  std::vector<Ref<GameObject>> cards(Variables::PackPriority.size());
  std::ranges::transform(Variables::PackPriority, cards.begin(),
                         [this](PackType pack) { return CreateCard(pack); });
  CreateScrollView(cards, _additionalScrollSettings.SpaceBetweenItems());
  // The index is valid for `cards` because they were created in priority order. With the default
  // sizes on a long screen, index 2 scrolls to -(900 + 200) * 2 = -2200.
  const int current = Variables::GetPackIndexByPriority();
  scrollRect->SetAnchoredX(-_additionalScrollSettings.DistanceBetweenItems() *
                           static_cast<float>(current));
  nearestObjectInCenter = cards.at(current);
  for (const Ref<GameObject>& card : cards) {
    card->SetPosition(card->Position() + kCardDrop);
  }

  // The child count lies past the last index, which puts the button after its siblings and so in
  // front of them.
  parentPageButton->SetSiblingIndex(parentPageButton->Parent()->ChildCount());
  SetTouchEnabled(true);
}

// Reads the pack from the template, so that nothing is instantiated for a mismatch. If two
// templates share a pack, the first wins; if none has it, the exception ends the menu's setup.
Ref<GameObject> MenuController::CreateCard(PackType pack) const {
  for (const Ref<Template>& card : _worlds) {
    if (card->Root().Find<World>()->Pack() == pack) {
      return Instantiate(*card);
    }
  }
  throw ContentError("The main menu has no card for " + EnumName(pack));
}

void MenuController::OnItemClicked(const Ref<GameObject>& menuItem) {
  if (!menuItem) {
    return;
  }
  SoundEventPlayer::PlayInterface(_getSound);
  // A card without a World only makes the tap sound. StartWorld comes before the transition, so
  // the current pack is already set when the gallery loads.
  if (const Ref<World> world = menuItem->Find<World>()) {
    world->StartWorld();
    SoundEventPlayer::PlayInterface(_openDoorSound, kDoorSoundDelay);
    SceneTransition::_instance()->LoadSceneWithTransition("Galary", /*transparent=*/false,
                                                          kEnterWorldSeconds);
  }
}

}  // namespace Kelvora::Trekko::Menu
