#pragma once

#include "services/MakerServices.h"

namespace servers {

/// The catalogue of the maker's apps with its pictures. It is in English only, and for any other
/// language answers "Not Found".
void AddShelfService(RouteTable& routes, const ServiceFolders& folders);

/// Serves that text as the catalogue in place of the sample, to see what the game makes of another.
void ReplaceShelfCatalogue(RouteTable& routes, std::string catalogue);

/// Tells every app that build 100 is both the oldest that may run and the latest.
void AddVersionService(RouteTable& routes);

/// The bundle "picnic" and its checksum, for every platform and build.
void AddBundleService(RouteTable& routes, const ServiceFolders& folders);

}  // namespace servers
