#pragma once

#include <string>

namespace platform {

/// A GUID that is made on first use and stays the same for this install, one for each purpose. It
/// belongs to the device, so clearing the app's files and preferences keeps it.
std::string InstallId(const std::string& purpose);

}  // namespace platform
