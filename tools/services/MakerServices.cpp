/*
 * Gathers the routes of all the services into one table, and finds the folders they read from.
 */
#include "services/MakerServices.h"

#include "services/AnalyticsServices.h"
#include "services/IssueService.h"
#include "services/ParentsService.h"
#include "services/StoreServices.h"

namespace servers {

ServiceFolders ServiceFolders::BesideProgram() {
  // The link names the running binary, so the working directory does not matter: "/opt/kit/server"
  // gives "/opt/kit/content" and "/opt/kit/baked".
  const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return {home / "content", home / "baked"};
}

RouteTable MakerServices(const ServiceFolders& folders) {
  RouteTable routes;
  routes.Get("/",
             [](const Request&) { return Reply::Text("The Kelvora services are running.\n"); });
  AddIssueService(routes, folders);
  AddParentsService(routes, folders);
  AddShelfService(routes, folders);
  AddVersionService(routes);
  AddBundleService(routes, folders);
  AddEventService(routes);
  AddExperimentService(routes);
  AddAttributionService(routes);
  return routes;
}

}  // namespace servers
