#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/ContentVariables.h"
#include "engine/content/Node.h"

namespace engine {

/// Works out the reuse in a content file: `params`, `from` and `with`, `each`, `if` and `unless`.
class Expander {
 public:
  /// Gives the file at an address as it is written.
  using Source = std::function<Node(const std::string& address)>;

  explicit Expander(Source source) : _source(std::move(source)) {}

  /// `arguments` is a mapping, or null.
  Node ExpandFile(const std::string& address, const Node& arguments);

 private:
  ContentVariables Bind(const Node& file, const Node& arguments);
  Node Expand(const Node& node, const ContentVariables& variables);
  Node ExpandList(const Node& list, const ContentVariables& variables);
  Node ExpandMap(const Node& map, const ContentVariables& variables);
  Node ExpandBase(const Node& map, const ContentVariables& variables);

  /// Calls back for each time that the entry stands: never, once, or once for each of its `each`.
  void ForEachRepeat(const Node& entry, const ContentVariables& variables,
                     const std::function<void(const ContentVariables&)>& use);
  bool IsKept(const Node& entry, const ContentVariables& variables);

  Source _source;
  std::vector<std::string> _open;
  int _expanded = 0;
};

}  // namespace engine
