#pragma once

#include <cstddef>
#include <string>

#include "engine/content/Asset.h"

namespace engine {

/// Where the samples of a clip lie: 16-bit stereo frames at `kRate`.
struct SampleFile {
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr int kFrameBytes = 4;

  std::string path;
  std::size_t offset = 0;  ///< In bytes, like `size`.
  std::size_t size = 0;
  bool loops = false;

  /// Reads the header of a WAV file. Throws a `ContentError` for anything that cannot be played.
  static SampleFile Inspect(const std::string& path);
};

/// A baked sound. Its samples stay on disk, so loading even a long tune costs next to nothing.
class AudioClip : public Asset {
 public:
  explicit AudioClip(SampleFile samples) : _samples(std::move(samples)) {}
  static Ref<AudioClip> Load(const std::string& address);

  /// In seconds.
  float Length() const;

  /// Whether it was made to go round without a seam.
  bool IsLoop() const { return _samples.loops; }

  const SampleFile& Samples() const { return _samples; }

 private:
  SampleFile _samples;
};

}  // namespace engine
