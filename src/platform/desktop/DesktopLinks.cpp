/*
 * Records a link, then starts the handler as a separate process without waiting for it. A handler
 * that cannot be started is logged, not thrown, and the link stays in the record.
 */
#include "platform/desktop/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

namespace platform {

void DesktopLinks::Launch(const std::string& url) {
  _opened.push_back(url);
  engine::Log::Info("[Links] Open: {}", url);
  if (_handler.empty()) {
    return;
  }
  std::string argument = url;
  // posix_spawnp wants mutable strings and a closing null, hence the copy of the link. No shell is
  // involved, so characters such as & reach the handler unchanged.
  const std::array<char*, 3> command{_handler.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, command[0], nullptr, nullptr, command.data(), environ);
  if (error != 0) {
    engine::Log::Warning("[Links] Cannot run {}: {}", _handler,
                         std::generic_category().message(error));
    return;
  }
  // The handler may last as long as the browser that it starts.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace platform
