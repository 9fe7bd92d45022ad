#pragma once

#include "services/MakerServices.h"

namespace servers {

/// The proxy in front of the issue tracker. With no tracker behind it, it keeps the latest issues
/// in memory, and gives them and their attachments back to a GET.
void AddIssueService(RouteTable& routes, const ServiceFolders& folders);

}  // namespace servers
