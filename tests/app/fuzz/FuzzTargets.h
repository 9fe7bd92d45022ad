#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// A reader of bytes that come from outside the game.
struct FuzzTarget {
  std::string name;
  /// Good inputs, to be damaged.
  std::function<std::vector<std::string>()> seeds;
  /// Gives it one input. False for a refusal, which is fine; it throws for anything worse.
  std::function<bool(const std::string&)> feed;
  /// How many inputs it gets in a short run.
  int inputs = 0;

  /// The folder of the inputs that once found a fault in it, which every run repeats.
  std::filesystem::path Findings() const;
};

/// Those that are a function.
std::vector<FuzzTarget> FormatTargets();

/// Those that are the whole game, which meets the input as a saved file or as a server's reply.
std::vector<FuzzTarget> GameTargets();
