#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"

namespace engine {

/// The parameters and loop values that `$name` can mean at some place in a content file.
class ContentVariables {
 public:
  /// Hides an earlier value of that name.
  void Set(std::string name, Node value);

  /// "$name.key" becomes that value; in any other text each "$(name.key)" is filled in.
  Node Substitute(const Node& text) const;

 private:
  const Node* Find(std::string_view name) const;
  Node Evaluate(std::string_view path, const Node& where) const;
  Node Descend(const Node& value, std::string_view step, const Node& where) const;

  std::vector<Node::Entry> _values;
};

}  // namespace engine
