/*
 * Maps a clip's file into memory for reading, and leaves the span empty if any step fails.
 */
#include "platform/desktop/sound/MappedSamples.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <utility>

#include "engine/audio/AudioClip.h"

namespace platform {

MappedSamples::MappedSamples(const engine::SampleFile& samples) {
  const int file = open(samples.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    return;
  }
  const std::size_t size = samples.offset + samples.size;
  // Reading a mapping past the file's end would crash, so a short file is refused. The signed
  // comparison also refuses lseek's -1.
  if (std::cmp_greater_equal(lseek(file, 0, SEEK_END), size)) {
    // Mapped from the start, since mmap wants a page-aligned offset; Bytes skips `_offset`.
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    if (start != MAP_FAILED) {
      madvise(start, size, MADV_SEQUENTIAL);
      _file = {static_cast<std::uint8_t*>(start), size};
      _offset = samples.offset;
    }
  }
  // The mapping outlives the descriptor.
  close(file);
}

MappedSamples::~MappedSamples() {
  if (!_file.empty()) {
    munmap(_file.data(), _file.size());
  }
}

void MappedSamples::Forget() const {
  madvise(_file.data(), _file.size(), MADV_DONTNEED);
}

}  // namespace platform
