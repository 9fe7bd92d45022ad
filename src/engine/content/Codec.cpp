/*
 * Converts content nodes to plain values, enum indices and asset addresses for the `Codec`
 * templates. Input of the wrong form ends in `Node::Fail`, which does not return, so the error is
 * tied to the node at fault.
 */
#include "engine/content/Codec.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/content/ContentFiles.h"
#include "engine/content/Types.h"

namespace engine::detail {

namespace {

template <class Vector>
void ReadVector(const Node& node, Vector& value, int fewest) {
  if (node.IsText()) {
    // One number fills every component: 2 becomes (2, 2, 2).
    value = Vector(node.AsFloat());
    return;
  }
  const int count = static_cast<int>(node.Items().size());
  // Components beyond a short list keep their value: with `fewest` 2, reading [3, 4] into (1, 2,
  // 5) gives (3, 4, 5).
  if (count < fewest || count > Vector::length()) {
    node.Fail(fmt::format("expected {} numbers", Vector::length()));
  }
  for (int index = 0; index < count; ++index) {
    value[index] = node.Items()[index].AsFloat();
  }
}

std::string LettersAndDigits(std::string_view name) {
  std::string plain;
  // The bytes are taken as unsigned because `isalnum` and `tolower` are undefined for negative
  // values.
  for (const unsigned char character : name) {
    if (std::isalnum(character) != 0) {
      plain += static_cast<char>(std::tolower(character));
    }
  }
  return plain;
}

}  // namespace

void ReadPlain(const Node& node, bool& value) {
  value = node.AsBool();
}

void ReadPlain(const Node& node, int& value) {
  value = node.AsInt();
}

void ReadPlain(const Node& node, float& value) {
  value = node.AsFloat();
}

void ReadPlain(const Node& node, double& value) {
  value = node.AsDouble();
}

void ReadPlain(const Node& node, std::string& value) {
  value = node.IsNull() ? std::string() : node.Text();
}

void ReadPlain(const Node& node, Node& value) {
  value = node;
}

void ReadPlain(const Node& node, Vec2& value) {
  ReadVector(node, value, 2);
}

void ReadPlain(const Node& node, Vec3& value) {
  ReadVector(node, value, 2);
}

void ReadPlain(const Node& node, Vec4& value) {
  ReadVector(node, value, 4);
}

void ReadPlain(const Node& node, Color& value) {
  if (node.IsList()) {
    // Alpha starts at 1, so [1, 0.5, 0] gives an opaque colour.
    Vec4 channels(1);
    ReadVector(node, channels, 3);
    value = {channels.x, channels.y, channels.z, channels.w};
    return;
  }
  // Without quotes, YAML takes "#ffc933" for a comment and leaves the node null, which fails
  // below.
  const std::optional<Color> parsed = node.IsText() ? Color::Parse(node.Text()) : std::nullopt;
  if (!parsed) {
    node.Fail("expected a colour such as \"#ffc933\", in quotes");
  }
  value = *parsed;
}

int ReadChoice(const Node& node, std::span<const std::string_view> names) {
  const std::string wanted = LettersAndDigits(node.Text());
  std::string choices;
  for (int index = 0; index < std::ssize(names); ++index) {
    // A gap in the names is skipped but still counted, since the caller casts the returned index
    // straight to the enum.
    if (names[index].empty()) {
      continue;
    }
    if (LettersAndDigits(names[index]) == wanted) {
      return index;
    }
    choices += fmt::format(" {}", names[index]);
  }
  node.Fail(fmt::format("'{}' is not one of:{}", node.Text(), choices));
}

std::string ReadAddress(const Node& node, const std::type_info& assetType) {
  // A mapping is an asset written in place; it is stored under an address of its own, so that it
  // loads like one from a file.
  if (!node.IsMap()) {
    return node.Text();
  }
  const TypeInfo* type = Types::Of(assetType);
  return ContentFiles::AddressOfInline(node, type != nullptr ? type->name : "");
}

void LoadAt(const Node& node, const std::function<void()>& load) {
  try {
    load();
  } catch (const std::exception& error) {
    // A failure inside the loaded asset is thus reported where it was asked for.
    node.Fail(error.what());
  }
}

}  // namespace engine::detail
