#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/graphics/Bitmap.h"

namespace engine {

class PackedBitmap;

// All of these are safe on any thread, and throw std::runtime_error when they fail.

/// Decodes the bytes of a PNG or JPEG file. An empty, damaged or enormous one is an error.
Bitmap DecodePicture(std::string_view bytes);
Bitmap ReadPicture(const std::filesystem::path& file);

/// A row at a time, for the pages that the build has baked. An interlaced file is an error.
PackedBitmap DecodePremultipliedPng(std::string_view bytes);
PackedBitmap ReadPremultipliedPng(const std::filesystem::path& file);

/// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);
/// The file appears only once it is complete.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
