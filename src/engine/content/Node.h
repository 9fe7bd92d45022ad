#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Broken content. The message begins with the file and the line where they are known.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value in a content file: nothing, a text, a list or an ordered mapping. Read-only and cheap to
/// copy. Asking for what it is not throws a `ContentError` that says where it stands.
class Node {
 public:
  using Entry = std::pair<std::string, Node>;

  Node() = default;

  /// `file` is for messages.
  static Node Parse(std::string_view yaml, const std::string& file);

  bool IsNull() const;
  bool IsText() const;
  bool IsList() const;
  bool IsMap() const;

  const std::string& Text() const;
  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  double AsDouble() const;

  /// Null counts as an empty list and as an empty mapping.
  const std::vector<Node>& Items() const;
  const std::vector<Entry>& Entries() const;

  bool Has(std::string_view key) const;

  /// The value of a key; a null that stands where this mapping does when there is none.
  Node operator[](std::string_view key) const;

  /// Fails for a key that is not one of these.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  /// "file:line".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  /// New values that stand where this one does.
  Node WithText(std::string text) const;
  Node WithItems(std::vector<Node> items) const;
  Node WithEntries(std::vector<Entry> entries) const;

  /// The same for all copies of one node.
  const void* Identity() const { return _data.get(); }

 private:
  friend class YamlParser;
  struct Data;

  static Node At(std::shared_ptr<const std::string> file, int line);
  std::shared_ptr<Data> BlankHere() const;
  template <class Value>
  Node With(Value value) const;

  std::shared_ptr<const Data> _data;
};

}  // namespace engine
