/*
 * Implements a content value that remembers the file and line it came from, so that a failed read
 * can name the place. A node is a handle to shared data holding nothing, a text, a list or a
 * mapping. The readers check the kind and throw a ContentError through Fail, while the With
 * methods build a new node at the same place.
 */
#include "engine/content/Node.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <variant>

namespace engine {

struct Node::Data {
  std::shared_ptr<const std::string> file;
  int line = 0;
  // The monostate stands for null.
  std::variant<std::monostate, std::string, std::vector<Node>, std::vector<Entry>> value;
};

namespace {

template <class Number>
Number ParseNumber(const Node& node, std::string_view expected) {
  const std::string_view text = node.Text();
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up, so "12px" fails although 12 could be read. from_chars also
  // accepts "inf" and "nan" for a double, which the last test refuses.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
    node.Fail(fmt::format("expected {}, not '{}'", expected, text));
  }
  return number;
}

}  // namespace

bool Node::IsNull() const {
  return !_data || std::holds_alternative<std::monostate>(_data->value);
}

bool Node::IsText() const {
  return _data && std::holds_alternative<std::string>(_data->value);
}

bool Node::IsList() const {
  return _data && std::holds_alternative<std::vector<Node>>(_data->value);
}

bool Node::IsMap() const {
  return _data && std::holds_alternative<std::vector<Entry>>(_data->value);
}

const std::string& Node::Text() const {
  if (!IsText()) {
    Fail(IsNull() ? "a value is missing" : "expected a single value");
  }
  return std::get<std::string>(_data->value);
}

bool Node::AsBool() const {
  if (Text() != "true" && Text() != "false") {
    Fail(fmt::format("expected true or false, not '{}'", Text()));
  }
  return Text() == "true";
}

int Node::AsInt() const {
  return ParseNumber<int>(*this, "a whole number");
}

double Node::AsDouble() const {
  return ParseNumber<double>(*this, "a number");
}

const std::vector<Node>& Node::Items() const {
  // A null reads as an empty list, so callers can loop without asking first. Being static, it can
  // be returned by reference.
  static const std::vector<Node> kNone;
  if (!IsList() && !IsNull()) {
    Fail("expected a list");
  }
  return IsList() ? std::get<std::vector<Node>>(_data->value) : kNone;
}

const std::vector<Node::Entry>& Node::Entries() const {
  static const std::vector<Entry> kNone;
  if (!IsMap() && !IsNull()) {
    Fail("expected a mapping");
  }
  return IsMap() ? std::get<std::vector<Entry>>(_data->value) : kNone;
}

bool Node::Has(std::string_view key) const {
  // Asking a text or a list gives false, whereas operator[] fails on them.
  return IsMap() && std::ranges::find(Entries(), key, &Entry::first) != Entries().end();
}

Node Node::operator[](std::string_view key) const {
  const auto found = std::ranges::find(Entries(), key, &Entry::first);
  if (found != Entries().end()) {
    return found->second;
  }
  Node missing;
  // A missing key gives a null that carries the mapping's place, so a later "a value is missing"
  // still names a file and line.
  missing._data = BlankHere();
  return missing;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Entries()) {
    if (std::ranges::find(keys, key) == keys.end()) {
      value.Fail(fmt::format("unknown key '{}'", key));
    }
  }
}

std::string Node::Where() const {
  return _data && _data->file ? fmt::format("{}:{}", *_data->file, _data->line) : "content";
}

void Node::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}: {}", Where(), problem));
}

template <class Value>
Node Node::With(Value value) const {
  // The value goes into new data, because other nodes may share the present one.
  const std::shared_ptr<Data> data = BlankHere();
  data->value = std::move(value);
  Node node;
  node._data = data;
  return node;
}

Node Node::WithText(std::string text) const {
  return With(std::move(text));
}

Node Node::WithItems(std::vector<Node> items) const {
  return With(std::move(items));
}

Node Node::WithEntries(std::vector<Entry> entries) const {
  return With(std::move(entries));
}

Node Node::At(std::shared_ptr<const std::string> file, int line) {
  Node node;
  node._data = std::make_shared<Data>(Data{std::move(file), line, {}});
  return node;
}

std::shared_ptr<Node::Data> Node::BlankHere() const {
  // A node without data has no place to pass on, and Where then says "content".
  return std::make_shared<Data>(_data ? Data{_data->file, _data->line, {}} : Data());
}

}  // namespace engine
