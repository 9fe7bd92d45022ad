/*
 * Replaces the `$` references in a text node with the values stored under those names. Substitute
 * separates a whole reference, whose result may be a list or a mapping, from text with `$(...)`
 * pieces, which stays text. Both go through Evaluate, which splits a dotted path at its last dot
 * and has Descend take that final step.
 */
#include "engine/content/ContentVariables.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool IsPathCharacter(unsigned char character) {
  return std::isalnum(character) != 0 || character == '_' || character == '.' || character == '-';
}

bool IsWholeVariable(std::string_view text) {
  // A digit after the `$` rules a variable out, so `$5` stays plain text while `$it.name` counts.
  return text.size() > 1 && text[0] == '$' && std::isdigit(text[1] & 0xff) == 0 &&
         std::ranges::all_of(text.substr(1), IsPathCharacter);
}

}  // namespace

void ContentVariables::Set(std::string name, Node value) {
  // The newest value goes first and Find stops at the first match, so an older one is hidden but
  // still stored.
  _values.emplace(_values.begin(), std::move(name), std::move(value));
}

Node ContentVariables::Substitute(const Node& text) const {
  std::string_view rest = text.Text();
  if (IsWholeVariable(rest)) {
    return Evaluate(rest.substr(1), text);
  }
  if (rest.find("$(") == std::string_view::npos) {
    return text;
  }
  std::string filled;
  for (auto open = rest.find("$("); open != std::string_view::npos; open = rest.find("$(")) {
    const std::size_t close = rest.find(')', open);
    if (close == std::string_view::npos) {
      text.Fail("'$(' is not closed");
    }
    filled += rest.substr(0, open);
    filled += Evaluate(rest.substr(open + 2, close - open - 2), text).Text();
    // The search goes on behind the `)`, so a filled-in value that itself contains `$(` is not
    // expanded again.
    rest.remove_prefix(close + 1);
  }
  return text.WithText(filled += rest);
}

const Node* ContentVariables::Find(std::string_view name) const {
  const auto found = std::ranges::find(_values, name, &Node::Entry::first);
  return found != _values.end() ? &found->second : nullptr;
}

Node ContentVariables::Evaluate(std::string_view path, const Node& where) const {
  if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos) {
    return Descend(Evaluate(path.substr(0, dot), where), path.substr(dot + 1), where);
  }
  const Node* value = Find(path);
  if (value == nullptr) {
    where.Fail(fmt::format("unknown parameter '{}'", path));
  }
  return *value;
}

// A key that a mapping lacks gives nothing, so that `if: $guest.hat` can ask for it.
Node ContentVariables::Descend(const Node& value, std::string_view step, const Node& where) const {
  if (!value.IsList()) {
    return value[step];
  }
  // A variable's name wins over a literal index: `$names.i` picks the entry that `i` holds, while
  // `$names.0` reads the step itself as the number.
  const Node* variable = Find(step);
  const int index = (variable != nullptr ? *variable : where.WithText(std::string(step))).AsInt();
  if (index < 0 || index >= std::ssize(value.Items())) {
    where.Fail(fmt::format("the list at {} has no entry {}", value.Where(), index));
  }
  return value.Items()[index];
}

}  // namespace engine
