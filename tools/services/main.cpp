// The maker's services on loopback. Prints their origin as one line, then serves until it is
// interrupted or the process that started it ends.

#include <fmt/core.h>
#include <sys/prctl.h>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "services/LoopbackServer.h"
#include "services/MakerServices.h"

namespace {

int PortFrom(const std::vector<std::string_view>& arguments) {
  if (arguments.empty()) {
    return 0;
  }
  if (arguments.size() == 2 && arguments[0] == "--port") {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(arguments[1].begin(), arguments[1].end(), port);
    if (error == std::errc() && end == arguments[1].end()) {
      return port;
    }
  }
  throw std::invalid_argument("usage: trekko-services [--port N]");
}

/// Blocks them for every thread that follows, so that `sigwait` alone receives them.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    sigaddset(&signals, number);
  }
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(int port) {
  const sigset_t stopSignals = BlockStopSignals();
  prctl(PR_SET_PDEATHSIG, SIGTERM);

  const auto folders = servers::ServiceFolders::BesideProgram();
  const servers::LoopbackServer server(servers::MakerServices(folders), port);
  fmt::print("{}\n", server.Origin());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Serve(PortFrom({argv + 1, argv + argc}));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
