/*
 * Keeps the child's choices and rewards as single integers in Preferences, under fixed keys except
 * for the colour, which has a key for each vehicle. Vehicle, colour and coin saves replace the
 * stored number, while the two card saves add to it through a counter that stops at the limits of
 * int. HoldCardsWithin ties the two card counters to each other and to a given maximum.
 */
#include "services/progress/SaveProfil.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "services/progress/SavedCounter.h"

using engine::Preferences;

namespace {

constexpr std::string_view kTransportKey = "TRANSPORT_0";
constexpr std::string_view kActiveTransportKey = "ACTIVE_TRANSPORT_0";
constexpr std::string_view kCardKey = "CARD";
constexpr std::string_view kCardAnimKey = "CARD_ANIM";
constexpr std::string_view kCoinKey = "COIN_COUNT";

// Vehicle 4 gets `COLOR_1_4`.
std::string ColorKey(int idTransport) {
  return fmt::format("COLOR_1_{}", idTransport);
}

}  // namespace

int SaveProfil::LoadIdTransport() {
  return Preferences::GetInt(kTransportKey);
}

void SaveProfil::SaveIdTransport(int number) {
  Preferences::SetInt(kTransportKey, number);
}

void SaveProfil::SaveIdTransportActive(int number) {
  Preferences::SetInt(kActiveTransportKey, number);
}

int SaveProfil::LoadColor(int idTransport) {
  return Preferences::GetInt(ColorKey(idTransport));
}

void SaveProfil::SaveColor(int idTransport, int idColor) {
  Preferences::SetInt(ColorKey(idTransport), idColor);
}

int SaveProfil::LoadCardStage() {
  return Preferences::GetInt(kCardKey);
}

void SaveProfil::SaveCardStage(int count) {
  AddToSavedCounter(kCardKey, count);
}

int SaveProfil::LoadCardAnim() {
  return Preferences::GetInt(kCardAnimKey);
}

void SaveProfil::SaveCardAnim() {
  AddToSavedCounter(kCardAnimKey, 1);
}

// `most` must not be negative, since std::clamp needs its bounds in order.
void SaveProfil::HoldCardsWithin(int most) {
  Preferences::SetInt(kCardKey, std::clamp(LoadCardStage(), 0, most));
  // The pieces earned are held first, because this line reads them back as its upper bound. With
  // `most` 10, 12 earned and 11 shown, both end at 10.
  Preferences::SetInt(kCardAnimKey, std::clamp(LoadCardAnim(), 0, LoadCardStage()));
}

int SaveProfil::LoadCoin() {
  return Preferences::GetInt(kCoinKey);
}

void SaveProfil::SaveCoin(int count) {
  Preferences::SetInt(kCoinKey, count);
}
