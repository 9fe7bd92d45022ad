/*
 * Keeps a table of options and matches a program's arguments against it. Option and Flag have to
 * fill the table before Parse, which finds the entry for each argument, decides where its value
 * comes from and runs its callback through Entry::Take. Number, Pair and ScreenSize turn text into
 * checked numbers; when a callback uses them, Take puts the option's name before their error.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace {

constexpr float kSmallestScreenSide = 120;
constexpr float kLargestScreenSide = 4096;

}  // namespace

void CommandLine::Option(std::string name, std::string valueName, std::string help, Apply apply) {
  _entries.push_back({std::move(name), std::move(valueName), std::move(help), std::move(apply)});
}

void CommandLine::Flag(std::string name, std::string help, bool& flag) {
  // The flag is held by reference, so it must outlive the parsing. The empty value name marks an
  // option that takes no value.
  Option(std::move(name), {}, std::move(help), [&flag](const std::string&) { flag = true; });
}

std::vector<std::string> CommandLine::Parse(std::span<const std::string> arguments) const {
  std::vector<std::string> others;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    // A leading dash makes an option, so a free-standing "-5" is looked up by name and refused if
    // there is no such entry.
    if (!argument.starts_with('-')) {
      others.push_back(argument);
      continue;
    }
    // The first "=" splits, so "--name=a=b" gives the value "a=b". Without one, substr takes the
    // whole argument as the name.
    const std::size_t equals = argument.find('=');
    const Entry& entry = Find(argument.substr(0, equals));
    if (equals != std::string::npos) {
      entry.Take(argument.substr(equals + 1));
    } else if (!entry.valueName.empty() && index + 1 < arguments.size() &&
               !arguments[index + 1].starts_with("--")) {
      // The increment uses up the next argument. One that starts with "--" is left as an option,
      // but "-5" is accepted, so a value can be negative.
      entry.Take(arguments[++index]);
    } else {
      entry.Take({});
    }
  }
  return others;
}

std::string CommandLine::Help() const {
  std::string help;
  for (const Entry& entry : _entries) {
    help += fmt::format("  {:<20}{}\n", entry.name + " " + entry.valueName, entry.help);
  }
  return help;
}

float CommandLine::Number(const std::string& text, float lowest, float highest) {
  float number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The text "nan" parses as a number but fails both comparisons, so it is refused.
  const bool inRange = number >= lowest && number <= highest;
  // The whole text must be used: "12px" stops at the "p" and throws.
  if (error != std::errc() || stop != end || !inRange) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a number from {} to {}", text, lowest, highest));
  }
  return number;
}

engine::Vec2 CommandLine::Pair(const std::string& text, char separator, float lowest,
                               float highest) {
  const std::size_t middle = text.find(separator);
  if (middle == std::string::npos) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not two numbers joined by \"{}\"", text, separator));
  }
  // The first separator splits, so "1x2x3" leaves "2x3" for the second number, which refuses it.
  return {Number(text.substr(0, middle), lowest, highest),
          Number(text.substr(middle + 1), lowest, highest)};
}

engine::Vec2i CommandLine::ScreenSize(const std::string& text) {
  return Pair(text, 'x', kSmallestScreenSide, kLargestScreenSide);
}

void CommandLine::Entry::Take(const std::string& value) const {
  // Throws when just one of the two is empty: a flag given a value, or an option without one.
  // "--name=" counts as having no value.
  if (value.empty() != valueName.empty()) {
    const std::string problem = value.empty() ? "needs a value, " + valueName : "takes no value";
    throw std::invalid_argument(name + " " + problem);
  }
  try {
    apply(value);
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(name + ": " + error.what());
  }
}

const CommandLine::Entry& CommandLine::Find(const std::string& name) const {
  // If two entries share a name, the one added first is used.
  const auto found = std::ranges::find(_entries, name, &Entry::name);
  if (found == _entries.end()) {
    throw std::invalid_argument(fmt::format("There is no option {}; --help lists them", name));
  }
  return *found;
}
