/*
 * Expands a content file into plain values by walking its nodes recursively with the variables in
 * scope. ExpandFile binds the arguments to the file's parameters and passes the root to Expand,
 * which handles texts, lists and mappings separately. Entries of lists and mappings go through
 * ForEachRepeat, which applies `each`, `if` and `unless`. A `from` leads back into ExpandFile, and
 * the including mapping is then merged over the result. The stack of open files and the count of
 * expanded nodes are shared by the whole recursion.
 */
#include "engine/content/Expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

/// Far beyond any real file; stops one that would repeat itself until memory runs out.
constexpr int kMostValues = 500'000;
// Limits a count such as `each: 1000`, the highest allowed; the length of a list is not checked
// against it.
constexpr int kMostRepeats = 1000;

// These keys steer the expansion and are left out of the result. `yield` needs no place here,
// because ExpandMap returns before this check when it finds one.
constexpr std::array<std::string_view, 7> kReuseKeys{"params", "from", "with",  "each",
                                                     "as",     "if",   "unless"};

// Null, empty text, "false" and empty lists or mappings count as false. The text "0" counts as
// true.
bool IsTruthy(const Node& value) {
  if (value.IsText()) {
    return !value.Text().empty() && value.Text() != "false";
  }
  return value.IsList() ? !value.Items().empty() : !value.Entries().empty();
}

// A text is a count: "3" gives 0, 1 and 2, and zero or less gives nothing. A null repeats nothing
// either, while a mapping fails in Items.
std::vector<Node> ValuesToRepeat(const Node& each) {
  if (!each.IsText()) {
    return each.Items();
  }
  if (each.AsInt() > kMostRepeats) {
    each.Fail("too many repeats");
  }
  std::vector<Node> numbers;
  for (int number = 0; number < each.AsInt(); ++number) {
    numbers.push_back(each.WithText(std::to_string(number)));
  }
  return numbers;
}

// Mappings merge key by key at every depth; anything else, lists included, is replaced whole. `{a:
// 1, b: {c: 2}}` changed by `{b: {d: 3}}` gives `{a: 1, b: {c: 2, d: 3}}`.
Node Merge(const Node& base, const Node& changes) {
  if (!base.IsMap() || !changes.IsMap()) {
    return changes;
  }
  std::vector<Node::Entry> entries = base.Entries();
  for (const auto& [key, value] : changes.Entries()) {
    const auto same = std::ranges::find(entries, key, &Node::Entry::first);
    if (same != entries.end()) {
      same->second = Merge(same->second, value);
    } else {
      entries.emplace_back(key, value);
    }
  }
  return changes.WithEntries(std::move(entries));
}

bool IsSame(const Node& one, const Node& other) {
  return one.Identity() == other.Identity();
}

bool IsSameEntry(const Node::Entry& one, const Node::Entry& other) {
  return one.first == other.first && IsSame(one.second, other.second);
}

// What came out as it went in is shared with its file, and so with every other use of that.

Node Rebuilt(const Node& list, std::vector<Node> items) {
  // The comparison is by identity, not content, so it relies on Expand handing back the very same
  // node when nothing in it changed.
  return std::ranges::equal(items, list.Items(), IsSame) ? list : list.WithItems(std::move(items));
}

Node Rebuilt(const Node& map, std::vector<Node::Entry> entries) {
  const bool isUnchanged = std::ranges::equal(entries, map.Entries(), IsSameEntry);
  return isUnchanged ? map : map.WithEntries(std::move(entries));
}

}  // namespace

Node Expander::ExpandFile(const std::string& address, const Node& arguments) {
  // Only files still being expanded are listed, so one file may be included twice side by side,
  // but not from within itself.
  if (std::ranges::find(_open, address) != _open.end()) {
    throw ContentError(fmt::format("'{}' includes itself", address));
  }
  _open.push_back(address);
  const Node file = _source(address);
  Node expanded = Expand(file, Bind(file, arguments));
  _open.pop_back();
  return expanded;
}

// A default may use the parameters before it.
ContentVariables Expander::Bind(const Node& file, const Node& arguments) {
  const Node parameters = file.Has("params") ? file["params"] : Node();
  for (const auto& [name, value] : arguments.Entries()) {
    if (!parameters.Has(name)) {
      throw ContentError(fmt::format("'{}' has no parameter '{}'", _open.back(), name));
    }
  }
  ContentVariables variables;
  for (const auto& [name, fallback] : parameters.Entries()) {
    // An argument that is null counts as not given, and a parameter whose default is null is
    // thereby a required one.
    const bool given = arguments.Has(name) && !arguments[name].IsNull();
    if (!given && fallback.IsNull()) {
      fallback.Fail(fmt::format("the parameter '{}' must be given", name));
    }
    // An argument from ExpandBase is already expanded with the includer's variables, so only the
    // default is expanded here.
    variables.Set(name, given ? arguments[name] : Expand(fallback, variables));
  }
  return variables;
}

Node Expander::Expand(const Node& node, const ContentVariables& variables) {
  // The count runs on across included files and is not reset between them.
  if (++_expanded > kMostValues) {
    node.Fail("the file grows too large");
  }
  if (node.IsText()) {
    return variables.Substitute(node);
  }
  if (node.IsList()) {
    return ExpandList(node, variables);
  }
  return node.IsMap() ? ExpandMap(node, variables) : node;
}

Node Expander::ExpandList(const Node& list, const ContentVariables& variables) {
  std::vector<Node> items;
  for (const Node& item : list.Items()) {
    const bool repeatsWithin = item.Has("yield") && item["yield"].Has("each");
    ForEachRepeat(item, variables, [&](const ContentVariables& scope) {
      if (repeatsWithin) {
        // Wrapping the inner entry in a list of one sends it through this method again, where its
        // own `each` sees the outer variables. The results join one flat list: two outer rounds of
        // three give six items, not two lists.
        const Node inner = ExpandList(list.WithItems({item["yield"]}), scope);
        items.insert(items.end(), inner.Items().begin(), inner.Items().end());
      } else {
        items.push_back(Expand(item, scope));
      }
    });
  }
  return Rebuilt(list, std::move(items));
}

Node Expander::ExpandMap(const Node& map, const ContentVariables& variables) {
  if (map.Has("yield")) {
    return Expand(map["yield"], variables);
  }
  std::vector<Node::Entry> entries;
  for (const auto& [key, value] : map.Entries()) {
    if (std::ranges::find(kReuseKeys, key) != kReuseKeys.end()) {
      continue;
    }
    ForEachRepeat(value, variables, [&](const ContentVariables& scope) {
      // A key may hold a variable, so that a repeated value gets a new key each round: `slot$(i)`
      // over `each: 2` gives `slot0` and `slot1`.
      const bool plain = key.find('$') == std::string::npos;
      entries.emplace_back(plain ? key : scope.Substitute(value.WithText(key)).Text(),
                           Expand(value, scope));
    });
  }
  const Node own = Rebuilt(map, std::move(entries));
  if (!map.Has("from")) {
    return own;
  }
  const Node base = ExpandBase(map, variables);
  // The mapping's own entries win over the base. With none of its own, the base is returned as it
  // is and stays shared.
  return own.Entries().empty() ? base : Merge(base, own);
}

// `from` may also be given a mapping through a parameter.
Node Expander::ExpandBase(const Node& map, const ContentVariables& variables) {
  const Node from = Expand(map["from"], variables);
  if (from.IsMap()) {
    return from;
  }
  const std::string& address = from.Text();
  const Node arguments = Expand(map["with"], variables);
  try {
    return ExpandFile(address, arguments);
  } catch (const ContentError& error) {
    // Failing again at `from` puts the including place before the inner message, so an error in
    // nested files shows the whole chain.
    map["from"].Fail(error.what());
  }
}

void Expander::ForEachRepeat(const Node& entry, const ContentVariables& variables,
                             const std::function<void(const ContentVariables&)>& use) {
  if (!entry.Has("each")) {
    if (IsKept(entry, variables)) {
      use(variables);
    }
    return;
  }
  const std::string name = entry.Has("as") ? entry["as"].Text() : "it";
  const std::string prefix = entry.Has("as") ? name + '_' : "";
  int index = 0;
  for (const Node& value : ValuesToRepeat(Expand(entry["each"], variables))) {
    // Each round starts from a fresh copy, so its values reach neither the next round nor the
    // caller.
    ContentVariables scope = variables;
    scope.Set(name, value);
    // Without `as` the names are `it`, `i` and `n`; with `as: row` they are `row`, `row_i` and
    // `row_n`. `i` counts from 0 and `n` from 1. Both advance before IsKept is asked, so if the
    // second of three values is dropped, `i` is 0 and then 2.
    scope.Set(prefix + 'i', entry.WithText(std::to_string(index)));
    scope.Set(prefix + 'n', entry.WithText(std::to_string(++index)));
    if (IsKept(entry, scope)) {
      use(scope);
    }
  }
}

bool Expander::IsKept(const Node& entry, const ContentVariables& variables) {
  return (!entry.Has("if") || IsTruthy(Expand(entry["if"], variables))) &&
         (!entry.Has("unless") || !IsTruthy(Expand(entry["unless"], variables)));
}

}  // namespace engine
