#pragma once

#include <string>

#include "engine/storage/Json.h"
#include "monkey/Dice.h"

/// Damages good input. JSON mostly stays JSON, so that the damage gets past the parser.
class Mutator {
 public:
  explicit Mutator(Dice& dice) : _dice(dice) {}

  std::string Mutate(std::string input);

 private:
  std::string MutateBytes(std::string bytes);
  void ChangeOnePlace(std::string& bytes);
  /// Changes each value in it with that probability.
  engine::Json MutateTree(const engine::Json& value, double chance, bool keepTypes);
  engine::Json MutateValue(const engine::Json& value, bool keepType);

  Dice& _dice;
};
