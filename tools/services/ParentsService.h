#pragma once

#include "services/MakerServices.h"

namespace servers {

/// The metadata, the data document and the pictures of the parents' pages, for every platform.
void AddParentsService(RouteTable& routes, const ServiceFolders& folders);

}  // namespace servers
