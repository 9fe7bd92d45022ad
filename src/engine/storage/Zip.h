#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One file of a ZIP archive.
struct ZipEntry {
  std::string name;
  std::string bytes;
};

/// Packs and unpacks ZIP archives in memory. Slow enough to belong on a worker; throws FileError.
class Zip {
 public:
  /// An archive that unpacks to more than this, or holds more files, is refused.
  static constexpr size_t kMaxUnpackedBytes = size_t{256} << 20;
  static constexpr size_t kMaxEntries = 10000;

  /// The archive's bytes, with the entries in the order given and at the best compression.
  static std::string Pack(const std::vector<ZipEntry>& entries);

  /// The archive's files in their order, checked against their checksums.
  static std::vector<ZipEntry> Unpack(std::string_view archive,
                                      size_t maxBytes = kMaxUnpackedBytes);

  /// Writes the archive's files below `folder`, as plain files only. Writes nothing when the
  /// archive is damaged. Entries that would leave the folder are skipped, and their names returned.
  static std::vector<std::string> UnpackInto(std::string_view archive,
                                             const std::filesystem::path& folder);
};

}  // namespace engine
