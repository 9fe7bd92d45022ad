#include "engine/storage/Zip.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <memory>

#include "engine/storage/Files.h"

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using OpenEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

constexpr zip_uint32_t kBestCompression = 9;
constexpr size_t kChunkBytes = 16384;
/// The end record alone: the library writes no bytes at all for an archive without entries.
constexpr std::string_view kEmptyArchive{"PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};

void Require(bool condition, std::string_view problem) {
  if (!condition) {
    throw FileError(fmt::format("The ZIP archive {}", problem));
  }
}

Source SourceOver(std::string_view bytes) {
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  Require(source != nullptr, "cannot be held in memory");
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  Require(archive != nullptr, "is damaged");
  zip_source_keep(source.get());  // The archive frees it too.
  return archive;
}

/// Reads to the end, believing the bytes that come rather than the size that is declared.
template <class Reader>
std::string ReadAll(Reader read, size_t maxBytes) {
  std::string bytes;
  std::array<char, kChunkBytes> chunk{};
  while (const zip_int64_t count = read(chunk.data(), chunk.size())) {
    Require(count > 0, "is damaged");
    bytes.append(chunk.data(), static_cast<size_t>(count));
    Require(bytes.size() <= maxBytes, "is too large");
  }
  return bytes;
}

void Add(zip_t* archive, const ZipEntry& entry) {
  Source source = SourceOver(entry.bytes);
  const zip_int64_t index =
      zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  Require(index >= 0, fmt::format("cannot hold \"{}\"", entry.name));
  zip_source_keep(source.get());
  zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                           kBestCompression);
}

ZipEntry Extract(zip_t* archive, zip_uint64_t index, size_t maxBytes) {
  const char* name = zip_get_name(archive, index, 0);
  const OpenEntry file(zip_fopen_index(archive, index, 0), zip_fclose);
  Require(name != nullptr && file != nullptr, "is damaged");
  const auto read = [&file](char* into, size_t size) { return zip_fread(file.get(), into, size); };
  return {name, ReadAll(read, maxBytes)};
}

}  // namespace

std::string Zip::Pack(const std::vector<ZipEntry>& entries) {
  if (entries.empty()) {
    return std::string(kEmptyArchive);
  }
  const Source target = SourceOver({});
  Archive archive = Open(target, ZIP_TRUNCATE);
  for (const ZipEntry& entry : entries) {
    Add(archive.get(), entry);
  }
  Require(zip_close(archive.get()) == 0, "cannot be written");
  std::ignore = archive.release();  // Closing has freed it.

  Require(zip_source_open(target.get()) == 0, "cannot be written");
  const auto read = [&target](char* into, size_t size) {
    return zip_source_read(target.get(), into, size);
  };
  return ReadAll(read, Files::kMaxBytes);
}

std::vector<ZipEntry> Zip::Unpack(std::string_view archive, size_t maxBytes) {
  Require(!archive.empty(), "is empty");
  const Source source = SourceOver(archive);
  const Archive opened = Open(source, ZIP_RDONLY);
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(opened.get(), 0));
  Require(count <= kMaxEntries, "holds too many files");

  std::vector<ZipEntry> entries;
  for (zip_uint64_t index = 0; index < count; ++index) {
    ZipEntry entry = Extract(opened.get(), index, maxBytes);
    maxBytes -= entry.bytes.size();
    const bool isFolder = entry.name.ends_with('/');
    if (!isFolder) {
      entries.push_back(std::move(entry));
    }
  }
  return entries;
}

std::vector<std::string> Zip::UnpackInto(std::string_view archive,
                                         const std::filesystem::path& folder) {
  const std::vector<ZipEntry> entries = Unpack(archive);
  Files::CreateFolder(folder);
  std::vector<std::string> skipped;
  for (const ZipEntry& entry : entries) {
    if (Files::StaysInside(entry.name)) {
      Files::Write(folder / entry.name, entry.bytes);
    } else {
      skipped.push_back(entry.name);
    }
  }
  return skipped;
}

}  // namespace engine
