#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"

namespace engine {

/// The files of the mounted content folders: the sources, what the build baked, and bundles.
class ContentFiles {
 public:
  /// Adds a folder after those of the app's options, together with the names that it gives.
  static void Mount(const std::string& folder);
  static void Unmount(const std::string& folder);

  /// The address that a `names.yaml` gives this name; any other text comes back as it is.
  static std::string Resolve(std::string_view nameOrAddress);

  /// The full path of a file such as "run/coin.png". A path that climbs out finds nothing.
  static std::optional<std::string> Locate(std::string_view file);

  /// Whether a file of any kind has this address.
  static bool HasAnyFile(std::string_view address);

  /// The bytes of that file; a `ContentError` when there is none.
  static std::string Read(std::string_view file);

  /// The files below `folder` whose names end so, as "run/coin.png", sorted. It walks the disk.
  static std::vector<std::string> List(std::string_view folder, std::string_view ending);

  /// The files called `fileName` in the top folders, as addresses, in a fixed order.
  static std::vector<std::string> InEveryFeature(std::string_view fileName);

  /// The YAML file at an address with all reuse worked out. "chunks/loop?world=forest&size=2"
  /// passes arguments to its parameters.
  static Node Document(std::string_view address);
  static bool HasDocument(std::string_view address);

  /// Frees the documents that have been read. They are read again when they are next asked for.
  static void ForgetDocuments();

  /// Gives an address to a mapping that stands where an address is expected. Where it lacks a
  /// `type` and `defaultType` is not empty, it gets that.
  static std::string AddressOfInline(const Node& document, const std::string& defaultType = {});

  /// Serves a text as the YAML file of an address, ahead of the folders.
  static void Define(const std::string& address, std::string_view yaml);

  /// Every file that has been located so far, for the content check.
  static const std::set<std::string>& Used();
};

}  // namespace engine
