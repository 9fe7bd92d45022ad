/*
 * Turns a content node into timed keys, each with a value node and an ease, and computes the
 * easing between keys. SplitKeys takes a lone text as one key at time 0, and hands nested lists to
 * SplitKey.
 */
#include "engine/graphics/Curve.h"

#include <cctype>

namespace engine {
namespace {

bool IsWord(const Node& node) {
  return node.IsText() && !node.Text().empty() &&
         std::isalpha(static_cast<unsigned char>(node.Text().front())) != 0;
}

detail::KeyNodes SplitKey(const Node& key, KeyEase ease) {
  if (key.Items().size() < 2) {
    key.Fail("a key needs a time and a value");
  }
  std::vector<Node> values(key.Items().begin() + 1, key.Items().end());
  // A word standing alone after the time is the value, not an ease.
  if (values.size() > 1 && IsWord(values.back())) {
    ease = ReadValue<KeyEase>(values.back());
    values.pop_back();
  }
  const Node value = values.size() == 1 ? values.front() : key.WithItems(values);
  return {key.Items().front().AsFloat(), value, ease};
}

}  // namespace

float Eased(KeyEase ease, float t) {
  switch (ease) {
    case KeyEase::Smooth:
      return t * t * (3 - 2 * t);
    case KeyEase::Step:
      return 0;
    case KeyEase::In:
      return t * t;
    case KeyEase::Out:
      return t * (2 - t);
    case KeyEase::Linear:
      break;
  }
  return t;
}

std::vector<detail::KeyNodes> detail::SplitKeys(const Node& node, KeyEase usualEase) {
  if (node.IsText()) {
    return {{0, node, usualEase}};
  }
  std::vector<KeyNodes> keys;
  // At least 1, so that a single item does not divide by zero. Three plain values get the times 0,
  // 0.5 and 1.
  const float lastIndex = std::max(static_cast<float>(node.Items().size()) - 1, 1.0F);
  for (const Node& item : node.Items()) {
    const KeyNodes key =
        item.IsList() ? SplitKey(item, usualEase)
                      : KeyNodes{static_cast<float>(keys.size()) / lastIndex, item, usualEase};
    // Equal times pass, and make the value jump there.
    if (!keys.empty() && key.time < keys.back().time) {
      item.Fail("keys must be in order of time");
    }
    keys.push_back(key);
  }
  return keys;
}

}  // namespace engine
