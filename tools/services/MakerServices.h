#pragma once

#include <filesystem>

#include "services/RouteTable.h"

namespace servers {

/// Where the services find what they serve.
struct ServiceFolders {
  /// Where the build puts them for the running program.
  static ServiceFolders BesideProgram();

  /// The game's content sources.
  std::filesystem::path content;
  /// The pictures and sounds that the build made of them.
  std::filesystem::path baked;
};

/// The routes of all of the maker's services. Each service is a small file of its own with one
/// `void Add...Service(RouteTable&, const ServiceFolders&)`, which is called from here.
RouteTable MakerServices(const ServiceFolders& folders);

}  // namespace servers
