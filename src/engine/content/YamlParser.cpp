/*
 * Turns YAML into nodes by recursive descent over libyaml's events. `Advance` replaces the single
 * current event, and each parse method starts on the first event of its value and ends on the
 * last. Nodes take their file and line from that event.
 */
#include <yaml.h>

#include <algorithm>

#include "engine/content/Node.h"

namespace engine {

/// Builds nodes from libyaml's events.
class YamlParser {
 public:
  YamlParser(std::string_view yaml, const std::string& file)
      : _file(std::make_shared<const std::string>(file)) {
    yaml_parser_initialize(&_parser);
    // The view may hold a null pointer when empty, and libyaml asserts that its input is not null.
    const char* bytes = yaml.empty() ? "" : yaml.data();
    yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(bytes),
                                 yaml.size());
  }
  // The parser and the event own libyaml's memory, which a copy would free twice.
  YamlParser(const YamlParser&) = delete;
  YamlParser& operator=(const YamlParser&) = delete;
  ~YamlParser() {
    yaml_event_delete(&_event);
    yaml_parser_delete(&_parser);
  }

  // The calls to `Advance` pass the stream start, the document start, the value's first event, the
  // document end and the stream end. A stream that ends at once gives a null node.
  Node ParseDocument() {
    Advance();
    if (Advance() == YAML_STREAM_END_EVENT) {
      return Here();
    }
    Advance();
    Node document = ParseValue(0);
    Advance();
    if (Advance() != YAML_STREAM_END_EVENT) {
      Here().Fail("a file holds one document");
    }
    return document;
  }

 private:
  // Bounds the recursion: the outermost value has depth 0, and a value at depth 101 fails.
  static constexpr int kDeepestNesting = 100;

  yaml_event_type_t Advance() {
    yaml_event_delete(&_event);
    if (yaml_parser_parse(&_parser, &_event) == 0) {
      At(_parser.problem_mark).Fail(_parser.problem != nullptr ? _parser.problem : "bad YAML");
    }
    return _event.type;
  }

  // libyaml counts lines from 0, messages from 1.
  Node At(yaml_mark_t mark) const { return Node::At(_file, static_cast<int>(mark.line) + 1); }
  Node Here() const { return At(_event.start_mark); }

  Node ParseValue(int depth) {
    if (depth > kDeepestNesting) {
      Here().Fail("nested too deeply");
    }
    switch (_event.type) {
      case YAML_SCALAR_EVENT:
        return ParseScalar();
      case YAML_SEQUENCE_START_EVENT:
        return ParseList(depth);
      case YAML_MAPPING_START_EVENT:
        return ParseMap(depth);
      default:
        Here().Fail("aliases are not supported; use params or from");
    }
  }

  Node ParseScalar() const {
    const auto& scalar = _event.data.scalar;
    std::string text(reinterpret_cast<const char*>(scalar.value), scalar.length);
    // Only an unquoted empty value or `~` is null. A quoted "" is an empty text, and the word
    // `null` is a text as well.
    const bool isNull = scalar.style == YAML_PLAIN_SCALAR_STYLE && (text.empty() || text == "~");
    return isNull ? Here() : Here().WithText(std::move(text));
  }

  Node ParseList(int depth) {
    // Taken now, because reading the items replaces the event that knows where the list begins.
    const Node start = Here();
    std::vector<Node> items;
    while (Advance() != YAML_SEQUENCE_END_EVENT) {
      items.push_back(ParseValue(depth + 1));
    }
    return start.WithItems(std::move(items));
  }

  Node ParseMap(int depth) {
    const Node start = Here();
    std::vector<Node::Entry> entries;
    while (Advance() != YAML_MAPPING_END_EVENT) {
      const Node key = ParseValue(depth + 1);
      // `Text` also rejects a key that is a list or a mapping. The search is linear because
      // entries stay in file order.
      if (std::ranges::find(entries, key.Text(), &Node::Entry::first) != entries.end()) {
        key.Fail("the key '" + key.Text() + "' is given twice");
      }
      Advance();
      entries.emplace_back(key.Text(), ParseValue(depth + 1));
    }
    return start.WithEntries(std::move(entries));
  }

  std::shared_ptr<const std::string> _file;
  yaml_parser_t _parser{};
  yaml_event_t _event{};
};

Node Node::Parse(std::string_view yaml, const std::string& file) {
  return YamlParser(yaml, file).ParseDocument();
}

}  // namespace engine
