#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {
struct SampleFile;
}

namespace platform {

/// A clip's samples, read from the disk by the system as they are played.
class MappedSamples {
 public:
  explicit MappedSamples(const engine::SampleFile& samples);
  MappedSamples(const MappedSamples&) = delete;
  MappedSamples& operator=(const MappedSamples&) = delete;
  ~MappedSamples();

  /// Read-only. Empty when the file has gone or shrunk.
  std::span<std::uint8_t> Bytes() const { return _file.subspan(_offset); }

  /// Gives back the memory of what has been read so far. It is read again when it is needed.
  void Forget() const;

 private:
  std::span<std::uint8_t> _file;
  std::size_t _offset = 0;
};

}  // namespace platform
