#pragma once

#include <string>
#include <vector>

/// The content and what was baked from it, which the build puts beside each program.
std::vector<std::string> ContentFolders();
