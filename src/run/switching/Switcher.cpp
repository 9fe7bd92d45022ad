/*
 * Moves the vehicle to a pickup that it collides with, by way of the shared `Instance`, and shows
 * the pedals.
 */
#include "run/switching/Switcher.h"

#include "engine/physics/Collider.h"
#include "run/controls/GasAndPedalUI.h"
#include "run/players/PlayersController.h"

using Kelvora::Trekko::GameplayScene::Switcher;

void Switcher::Switch(GameObject& place) const {
  _players->SetPlayer(place);
  GasAndPedalUI::Instance->Show();
}

void Switcher::WhenAwake() {
  Instance = this;
  _players = Owner().Find<PlayersController>();
}

void Transport::WhenCollisionEntered(const Collision& collision) {
  if (collision.other.HasTag("Player")) {
    Switcher::Instance->Switch(Owner());
    // This comes last because `Switch` still reads the pickup's position.
    Owner().Destroy();
  }
}
