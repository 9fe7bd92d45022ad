/*
 * Runs the garage's carousel, in which the centred card decides the saved vehicle and the two
 * skill bars. `Initialize` has to come first, since it finds the card that `LoadCurrentCarAsync`
 * fetches. `_currentId` serves both as a position in the row and as a vehicle id, so each card's
 * `Car` must equal its position.
 */
#include "shell/garage/ScrollView.h"

#include "engine/content/Schema.h"
#include "engine/core/Screen.h"
#include "engine/ui/layout/RectTransform.h"
#include "services/progress/SaveProfil.h"
#include "services/progress/Variables.h"
#include "shell/garage/GarageSkill.h"
#include "shell/garage/SelectColor.h"

namespace {

constexpr int kSpeedBar = 0;
constexpr int kJumpBar = 1;

/// Half a snap, by when the new vehicle is in sight.
constexpr float kSkillsDelay = 0.5F;

/// Wider on a wider screen, so that the neighbours always peep in at its edges.
float SpaceBetweenCards() {
  constexpr int kLeastSpace = 600;
  constexpr int kSpacePerAspect = 250;
  // Multiplied before dividing, to keep the fraction of the aspect: 1920 by 1080 gives 600 + 444 =
  // 1044.
  const int space = kLeastSpace + kSpacePerAspect * Screen::Width() / Screen::Height();
  return static_cast<float>(space);
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("_garageSkills", &ScrollView::_garageSkills);
  schema.Field("_transportSelections", &ScrollView::_transportSelections);
}

void ScrollView::Initialize() {
  std::vector<Ref<GameObject>> cards;
  for (const Ref<SelectColor>& card : _transportSelections) {
    // Without a match `_currentId` stays 0, which shows the first card.
    if (card->Car == SaveProfil::LoadIdTransport()) {
      _currentId = static_cast<int>(cards.size());
    }
    cards.emplace_back(card->Owner());
  }
  CreateScrollView(cards, SpaceBetweenCards());
  SetTouchEnabled(true);
  nearestObjectInCenter = cards.at(_currentId);
  // The row moves by the opposite of the card's offset: a card at x 1044 puts the row at x -1044.
  scrollRect->SetAnchoredPosition(-RectTransform::Of(*nearestObjectInCenter).AnchoredPosition());
  ShowSkills(*_transportSelections.at(_currentId), 0);
}

Task<> ScrollView::LoadCurrentCarAsync(CancellationToken token) {
  return _transportSelections.at(_currentId)->LoadAsync(std::move(token));
}

Task<> ScrollView::LoadCarsAsync(CancellationToken token) {
  for (const Ref<SelectColor>& card : _transportSelections) {
    // Skips the vehicle fetched before the blinds opened, and gives one that failed then a second
    // try.
    if (!card->IsLoaded()) {
      co_await card->LoadAsync(token);
    }
  }
}

void ScrollView::ShowSkills(const SelectColor& selectColor, float showDelay) {
  _currentId = selectColor.Car;
  SaveProfil::SaveIdTransportActive(_currentId);
  SaveProfil::SaveIdTransport(_currentId);
  _garageSkills.at(kSpeedBar)->ActivateSkill(Variables::CarSpeedUp.at(_currentId), showDelay);
  _garageSkills.at(kJumpBar)->ActivateSkill(Variables::CarJump.at(_currentId), showDelay);
}

void ScrollView::OnItemWillBeShown(const Ref<GameObject>& menuItem) {
  const Ref<SelectColor> card = menuItem ? menuItem->Find<SelectColor>() : nullptr;
  // A card that is already the chosen one must not save again or restart the bars.
  if (card && card->Car != _currentId) {
    ShowSkills(*card, kSkillsDelay);
  }
}
