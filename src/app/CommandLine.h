#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Vectors.h"

/// A program's options: reads them from its arguments and lists them for `--help`. A mistake is a
/// std::invalid_argument whose message is one line.
class CommandLine {
 public:
  using Apply = std::function<void(const std::string& value)>;

  /// `--name VALUE` or `--name=VALUE`; `valueName` is for the help.
  void Option(std::string name, std::string valueName, std::string help, Apply apply);
  void Flag(std::string name, std::string help, bool& flag);

  /// Applies the options in order, and returns the arguments that are none.
  std::vector<std::string> Parse(std::span<const std::string> arguments) const;
  /// One line for each option.
  std::string Help() const;

  static float Number(const std::string& text, float lowest, float highest);
  /// Two numbers with `separator` between them.
  static engine::Vec2 Pair(const std::string& text, char separator, float lowest, float highest);
  /// "1280x720".
  static engine::Vec2i ScreenSize(const std::string& text);

 private:
  struct Entry {
    std::string name;
    std::string valueName;
    std::string help;
    Apply apply;

    void Take(const std::string& value) const;
  };

  const Entry& Find(const std::string& name) const;

  std::vector<Entry> _entries;
};
