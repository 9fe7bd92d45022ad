/*
 * Turns a picture's baked index into textures and named parts, which sprites then look up. Loading
 * parses the index, makes a texture for each page, and only then reads the parts, because a part
 * names its page by number and needs that page's size. Positions in the index count y downwards
 * and are turned upwards here, except for the pieces of a cover, which stay in texels from the
 * picture's top. A list of the wrong length throws a ContentError, so the sheet is not returned
 * half read.
 */
#include "engine/graphics/SpriteSheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/content/Codec.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Node.h"

namespace engine {
namespace {

constexpr float kLargestAlpha = 255;

/// Each channel of a colour is 0 to 255, as is its alpha.
PlainEnds ReadPlainEnds(const Node& node) {
  const auto plain = ReadValue<std::vector<float>>(node);
  if (plain.size() != 11) {
    throw ContentError(
        "a picture's plain ends are their heights, the rows kept, two alphas and two colours");
  }
  const auto colour = [&](std::size_t first, float alpha) {
    return Color{plain[first], plain[first + 1], plain[first + 2], alpha} * (1 / kLargestAlpha);
  };
  // The two alphas stand together ahead of the colours: 3 and 4 are the alphas of top and bottom,
  // 5 to 7 the top's channels and 8 to 10 the bottom's.
  return {.top = plain[0],
          .bottom = plain[1],
          .rows = plain[2],
          .topColor = colour(5, plain[3]),
          .bottomColor = colour(8, plain[4])};
}

std::uint8_t ReadChannel(const Node& node) {
  const int channel = node.AsInt();
  // Checked before the cast, which would otherwise wrap 256 round to 0.
  if (channel < 0 || channel > UINT8_MAX) {
    throw ContentError("a colour's channel is 0 to 255");
  }
  return static_cast<std::uint8_t>(channel);
}

CoverPiece ReadCoverPiece(const Node& node) {
  const std::vector<Node>& fields = node.Items();
  if (fields.size() != 5 && fields.size() != 8) {
    throw ContentError(
        "a piece of a picture's cover is x, y, width, height, whether solid, and maybe its colour");
  }
  const Vec2 corner(fields[0].AsFloat(), fields[1].AsFloat());
  const Vec2 size(fields[2].AsFloat(), fields[3].AsFloat());
  CoverPiece piece{Rect::FromSize(corner, size), fields[4].AsBool()};
  if (fields.size() == 8) {
    // ReadCover looks for plain pieces only among the solid ones, so one that was not solid would
    // be left out of their group.
    if (!piece.solid) {
      throw ContentError("only a solid piece of a picture's cover has one colour");
    }
    piece.plain =
        Pixel{ReadChannel(fields[5]), ReadChannel(fields[6]), ReadChannel(fields[7]), UINT8_MAX};
  }
  return piece;
}

std::shared_ptr<const Cover> ReadCover(const Node& node) {
  auto cover = std::make_shared<Cover>();
  // Every sheet of a world is held while it is played, and some pictures have hundreds of pieces.
  cover->reserve(node.Items().size());
  for (const Node& item : node.Items()) {
    cover->push_back(ReadCoverPiece(item));
  }
  // Each kind goes into a batch of its own only if its pieces come together: the plain ones, then
  // those painted without blending, then the rest. No piece overlaps another.
  const auto solid = std::ranges::stable_partition(*cover, &CoverPiece::solid);
  // `solid` is the tail of pieces that are not solid, so its beginning ends the range sorted here.
  // Pieces read as blended, solid, plain come out as plain, solid, blended. Sprite::DrawCover
  // looks only at the first piece to learn whether there are plain ones.
  std::stable_partition(cover->begin(), solid.begin(),
                        [](const CoverPiece& piece) { return piece.plain.has_value(); });
  return cover;
}

std::shared_ptr<const Shade> ReadShade(const Node& node) {
  auto shade = std::make_shared<Shade>();
  for (const Node& item : node.Items()) {
    const auto fields = ReadValue<std::vector<float>>(item);
    if (fields.size() != 5) {
      throw ContentError("a stop of a picture's shade is an offset and four channels");
    }
    const Color color{fields[1], fields[2], fields[3], fields[4]};
    shade->push_back({fields[0], color * (1 / kLargestAlpha)});
  }
  // Each band is drawn between two neighbouring stops, so a single stop would draw nothing. The
  // stops keep the order of the index.
  if (shade->size() < 2) {
    throw ContentError("a picture's shade has two stops at least");
  }
  return shade;
}

/// The index counts y downwards, as a drawing does.
SheetPart ReadPart(const Node& node, const std::vector<Ref<Texture>>& pages) {
  SheetPart part;
  part.texture = pages.at(node["page"].AsInt());

  const Vec2 pageSize = part.texture->Size();
  const auto rect = ReadValue<Vec4>(node["rect"]);
  const Vec2 bakedSize(rect[2], rect[3]);
  // The rectangle's lower edge, measured from the page's bottom: on a page 100 high, a rectangle
  // at y 10 and 30 high starts at 60.
  const Vec2 bottomLeft(rect.x, pageSize.y - rect.y - bakedSize.y);
  part.uv = Rect::FromSize(bottomLeft / pageSize, bakedSize / pageSize);

  const auto size = ReadValue<Vec2>(node["size"]);
  const auto pivot = ReadValue<Vec2>(node["pivot"]);
  // The pivot is given from the top left and becomes the origin. A size of (40, 20) with a pivot
  // of (10, 5) runs from (-10, -15) to (30, 5). This size is separate from the baked one, which
  // only sets the texture coordinates.
  part.bounds = Rect::FromSize({-pivot.x, pivot.y - size.y}, size);
  part.border = ReadValue<Vec4>(node["border"]);
  part.place = ReadValue<Vec2>(node["place"]) * Vec2(1, -1);
  if (node.Has("plain")) {
    part.plain = ReadPlainEnds(node["plain"]);
  }
  if (node.Has("cover")) {
    part.cover = ReadCover(node["cover"]);
  }
  if (node.Has("shade")) {
    part.shade = ReadShade(node["shade"]);
  }
  // Sprite::CoverFor takes this one in place of `cover` when the list would not paint the picture
  // opaque.
  if (node.Has("blended")) {
    part.blended = ReadCover(node["blended"]);
  }
  return part;
}

}  // namespace

Ref<SpriteSheet> SpriteSheet::Load(const std::string& address) {
  const std::string indexFile = address + ".sprites";
  const std::optional<std::string> indexPath = ContentFiles::Locate(indexFile);
  if (!indexPath) {
    throw ContentError(fmt::format("there is no picture \"{}\"", address));
  }
  // Locating the source marks it as used for the content check.
  ContentFiles::Locate(address + ".svg");
  const Node index = Node::Parse(ContentFiles::Read(indexFile), indexFile);

  std::vector<Ref<Texture>> pages;
  for (const Node& page : index["pages"].Items()) {
    // A page's file is named relative to the index and lies beside it. Whether it is an atlas is
    // said once, for the whole sheet.
    pages.push_back(Make<Texture>(Texture::BakedPage{
        .file = std::filesystem::path(*indexPath).replace_filename(page["file"].Text()),
        .size = ReadValue<Vec2>(page["size"]),
        .isAtlas = index["sheet"].AsBool()}));
  }
  Ref<SpriteSheet> sheet = Make<SpriteSheet>();
  for (const auto& [name, part] : index["sprites"].Entries()) {
    sheet->_parts.emplace(name, ReadPart(part, pages));
  }
  return sheet;
}

const SheetPart& SpriteSheet::Part(std::string_view name) const {
  const auto found = _parts.find(name);
  if (found != _parts.end()) {
    return found->second;
  }
  // An empty name is looked up like any other, and gets this message only when the sheet has no
  // such part.
  if (name.empty()) {
    throw ContentError(fmt::format("\"{}\" is a sheet: name a part after a #", Address()));
  }
  throw ContentError(fmt::format("the picture \"{}\" has no part \"{}\"", Address(), name));
}

}  // namespace engine
