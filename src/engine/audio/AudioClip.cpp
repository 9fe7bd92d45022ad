/*
 * Reads just the header of a baked sound, since the samples are left on disk. `Load` finds the
 * file by address, `Inspect` walks its chunks until it meets the samples, and the clip keeps the
 * resulting place and size. Whatever fails on the way throws a `ContentError`, so a clip made by
 * `Load` has passed the format and extent checks.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

#include "engine/content/ContentFiles.h"

namespace engine {
namespace {

constexpr std::size_t kLongestSeconds = 600;
constexpr std::size_t kBytesPerSecond = std::size_t{SampleFile::kRate} * SampleFile::kFrameBytes;
constexpr int kMostChunks = 16;

// Four raw bytes without a terminating zero, so the comparison gives the length explicitly.
struct Tag {
  std::array<char, 4> letters{};

  bool operator==(std::string_view text) const {
    return text == std::string_view(letters.data(), letters.size());
  }
};

struct Chunk {
  Tag name;
  std::uint32_t size = 0;
};

// Its 16 bytes mirror the start of a "fmt " chunk. The order and widths of the fields must stay,
// because `Read` fills the record straight from the file.
struct Format {
  std::uint16_t encoding = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t frameBytes = 0;
  std::uint16_t bits = 0;

  bool operator==(const Format&) const = default;
};

constexpr Format kPlayable{.encoding = 1,
                           .channels = SampleFile::kChannels,
                           .rate = SampleFile::kRate,
                           .bytesPerSecond = kBytesPerSecond,
                           .frameBytes = SampleFile::kFrameBytes,
                           .bits = 16};

void Require(bool holds, const std::string& path, std::string_view fault) {
  if (!holds) {
    throw ContentError(path + ": " + std::string(fault));
  }
}

// Copies bytes as they lie, so a record must be trivially copyable, have no padding, and suit a
// little-endian machine. When nothing can be read, the record keeps its defaults, which match no
// expected name.
template <class Record>
Record Read(std::istream& file) {
  Record record;
  file.read(reinterpret_cast<char*>(&record), sizeof record);
  return record;
}

// Leaves the stream at the end of the file, so nothing can be read on from the old position
// afterwards.
void CheckExtent(const SampleFile& samples, std::istream& file) {
  const auto fileSize = static_cast<std::size_t>(file.seekg(0, std::ios::end).tellg());
  Require(samples.size > 0, samples.path, "the sound is empty");
  // With 176,400 bytes a second, the limit is 105,840,000 bytes.
  Require(samples.size <= kLongestSeconds * kBytesPerSecond, samples.path, "the sound is too long");
  Require(samples.offset + samples.size <= fileSize && samples.size % SampleFile::kFrameBytes == 0,
          samples.path, "the sound is cut short");
}

}  // namespace

SampleFile SampleFile::Inspect(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  Require(Read<Chunk>(file).name == "RIFF" && Read<Tag>(file) == "WAVE", path, "not a WAV file");

  SampleFile samples{.path = path};
  Format format;
  // The limit on chunks ends the search in a file that has many but no samples; a failed read ends
  // it too.
  for (int count = 0; count < kMostChunks && file; ++count) {
    const auto chunk = Read<Chunk>(file);
    const std::streamoff start = file.tellg();
    // The search ends here, so "fmt " and "smpl" count only when they stand before "data". Without
    // a "fmt " the format is all zeros and is refused.
    if (file && chunk.name == "data") {
      Require(format == kPlayable, path, "the sound is not 16-bit stereo at 44.1 kHz");
      samples.offset = start;
      samples.size = chunk.size;
      CheckExtent(samples, file);
      return samples;
    }
    if (chunk.name == "fmt ") {
      format = Read<Format>(file);
    } else if (chunk.name == "smpl") {
      samples.loops = true;
    }
    // Chunks start at even distances, so an odd size is followed by a filler byte: 5 bytes
    // starting at 20 lead on to 26. Seeking from `start` also passes over what was not read of a
    // longer "fmt ".
    file.seekg(start + chunk.size + (chunk.size % 2));
  }
  throw ContentError(path + ": the sound has no samples");
}

Ref<AudioClip> AudioClip::Load(const std::string& address) {
  const std::optional<std::string> path = ContentFiles::Locate(address + ".wav");
  if (!path) {
    throw ContentError("there is no sound '" + address + "'");
  }
  return Make<AudioClip>(SampleFile::Inspect(*path));
}

float AudioClip::Length() const {
  return static_cast<float>(_samples.size) / kBytesPerSecond;
}

}  // namespace engine
