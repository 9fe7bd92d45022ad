#include "services/MakerServices.h"

namespace servers {

ServiceFolders ServiceFolders::BesideProgram() {
  const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return {home / "content", home / "baked"};
}

RouteTable MakerServices([[maybe_unused]] const ServiceFolders& folders) {
  RouteTable routes;
  routes.Get("/",
             [](const Request&) { return Reply::Text("The Kelvora services are running.\n"); });
  return routes;
}

}  // namespace servers
