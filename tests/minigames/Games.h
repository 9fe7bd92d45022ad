#pragma once

#include <ostream>
#include <string>
#include <vector>

/// One mini-game of the content, by its folder `minigames/<world>/<name>/`.
struct GameFolder {
  std::string world;
  std::string name;
  /// What its `game.yaml` is made from, such as "minigames/patterns/stack-up".
  std::string from;

  std::string Game() const { return "minigames/" + world + "/" + name + "/game"; }
};

void PrintTo(const GameFolder& game, std::ostream* out);

/// Every game whose `game.yaml` is made from something below that address, in order of world and
/// name.
std::vector<GameFolder> GamesFrom(const std::string& prefix);

/// The test's name for a game: its world and name, in letters, digits and underscores.
std::string TestNameOf(const GameFolder& game);
