/*
 * Finds the mini-games in the first content folder by their game.yaml files, so that parameterized
 * tests run over whatever the content holds. World and name come from the folders, and the
 * template's address comes from the file's text.
 */
#include "minigames/Games.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/ContentFolders.h"

namespace fs = std::filesystem;

namespace {

/// The `from:` of a game file, or nothing.
std::string MadeFrom(const fs::path& file) {
  constexpr std::string_view kFrom = "from: ";
  std::ifstream stream(file);
  // The key must begin the line, so an indented one is passed over. A file that cannot be opened
  // gives an empty string.
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with(kFrom)) {
      return line.substr(kFrom.size());
    }
  }
  return {};
}

}  // namespace

std::vector<GameFolder> GamesFrom(const std::string& prefix) {
  std::vector<GameFolder> games;
  const fs::path folder = fs::path(ContentFolders().front()) / "minigames";
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename() != "game.yaml") {
      continue;
    }
    const std::string from = MadeFrom(entry.path());
    // A plain text comparison, so "minigames/picks/frame" would also match a longer name that
    // begins that way.
    if (from.starts_with(prefix)) {
      const fs::path game = entry.path().parent_path();
      games.push_back({game.parent_path().filename(), game.filename(), from});
    }
  }
  // Directory order is unspecified; sorting keeps the tests' order stable.
  std::ranges::sort(games, {}, &GameFolder::Game);
  return games;
}

void PrintTo(const GameFolder& game, std::ostream* out) {
  *out << game.Game();
}

// GoogleTest does not accept hyphens in these names.
std::string TestNameOf(const GameFolder& game) {
  std::string name = game.world + '_' + game.name;
  std::ranges::replace(name, '-', '_');
  return name;
}
