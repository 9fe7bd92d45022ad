// The maker's services on loopback. Prints their origin as one line, then serves until it is
// interrupted or the process that started it ends. `--shelf-catalogue FILE` serves that file as the
// shelf's catalogue.

#include <fmt/core.h>
#include <sys/prctl.h>

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/storage/Files.h"
#include "services/LoopbackServer.h"
#include "services/MakerServices.h"
#include "services/StoreServices.h"

namespace {

struct Options {
  int port = 0;
  /// In place of the sample catalogue.
  std::optional<std::filesystem::path> shelfCatalogue;
};

int PortFrom(std::string_view text) {
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
  if (error != std::errc() || end != text.end()) {
    throw std::invalid_argument("--port takes a number");
  }
  return port;
}

Options OptionsFrom(const std::vector<std::string_view>& arguments) {
  constexpr const char* kUsage = "usage: trekko-services [--port N] [--shelf-catalogue FILE]";
  if (arguments.size() % 2 != 0) {
    throw std::invalid_argument(kUsage);
  }
  Options options;
  for (size_t index = 0; index < arguments.size(); index += 2) {
    if (arguments[index] == "--port") {
      options.port = PortFrom(arguments[index + 1]);
    } else if (arguments[index] == "--shelf-catalogue") {
      options.shelfCatalogue = arguments[index + 1];
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  return options;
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

void Serve(const Options& options) {
  const sigset_t stopSignals = BlockStopSignals();
  prctl(PR_SET_PDEATHSIG, SIGTERM);

  const auto folders = servers::ServiceFolders::BesideProgram();
  servers::RouteTable routes = servers::MakerServices(folders);
  if (options.shelfCatalogue) {
    servers::ReplaceShelfCatalogue(routes, engine::Files::Read(*options.shelfCatalogue));
  }
  const servers::LoopbackServer server(std::move(routes), options.port);
  fmt::print("{}\n", server.Origin());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Serve(OptionsFrom({argv + 1, argv + argc}));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
