/*
 * Serves a shelf of apps with their pictures, the answer to a version check, and a scene bundle
 * with its checksum. The shelf and the bundle each pair a small document that holds a digest with
 * the larger content it describes. The catalogue comes from the table below, while the pictures
 * and the scene are read from disk on each request.
 */
#include "services/StoreServices.h"

#include <array>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Zip.h"
#include "services/Digest.h"

namespace servers {
namespace {

using engine::Files;
using engine::Json;

const std::string kShelfRoot = "/shelf/v3";
// The catalogue's picture names and the picture route both use this prefix, and have to agree on
// it.
const std::string kPackagePrefix = "com.kelvora.";

// Plain pointers let the table be `constexpr`; they point at literals, which last as long as the
// program.
struct ListedApp {
  const char* name;
  const char* title;
  const char* description;
};

constexpr auto kApps = std::to_array<ListedApp>({
    {"kitchen", "Little Kitchen", "Stir, bake and serve for hungry friends."},
    {"lagoon", "Little Lagoon", "Count fish and find the treasure."},
    {"rocket", "Little Rocket", "Build a rocket and visit the planets."},
    {"woods", "Little Woods", "Play hide-and-seek with the animals."},
    {"winter", "Little Winter", "Build a snowman and go sledging."},
    {"trekko", "Trekko", "Drive through six worlds with Kelvora."},
});

Json Catalogue() {
  Json apps = Json::Array();
  for (const ListedApp& app : kApps) {
    // "kitchen" becomes "com.kelvora.kitchen", with the icon "com.kelvora.kitchen-icon.png". A
    // client finds that name under the "root" of the metadata.
    const std::string bundleId = kPackagePrefix + app.name;
    apps.Add(Json::Object({{"bundleId", bundleId},
                           {"title", app.title},
                           {"description", app.description},
                           {"icon", bundleId + "-icon.png"},
                           {"banner", bundleId + "-banner.png"},
                           {"url", "https://store.kelvora.example/apps/" + bundleId}}));
  }
  return Json::Object({{"badge", kPackagePrefix + "badge.png"}, {"apps", apps}});
}

// Takes the catalogue as text, so it can also digest a replacement that is not valid JSON.
Reply ShelfMetadata(const Request& request, const std::string& catalogue) {
  const std::string base = request.origin + kShelfRoot;
  return Reply::Json(Json::Object({{"md5", Digest(catalogue)},
                                   {"root", base + "/pictures"},
                                   {"data", base + "/catalogue.en.json"}}));
}

std::string SampleScene(const ServiceFolders& folders) {
  return Files::Read(folders.content / "parents/bundles/picnic.yaml");
}

}  // namespace

void AddShelfService(RouteTable& routes, const ServiceFolders& folders) {
  routes.Get(kShelfRoot + "/*/metadata.en.json",
             [](const Request& request) { return ShelfMetadata(request, Catalogue().ToText()); });
  routes.Get(kShelfRoot + "/catalogue.en.json",
             [](const Request&) { return Reply::Json(Catalogue()); });
  routes.Get(kShelfRoot + "/pictures/" + kPackagePrefix + "*.png",
             [folders](const Request& request) {
               // The pattern holds the prefix and the ending, so "com.kelvora.kitchen-icon.png"
               // leaves "kitchen-icon", and the file is "kitchen-icon.0.png".
               const std::string name = request.wildcards.front() + ".0.png";
               const Files::Path file = folders.baked / "parents/catalogue" / name;
               // The name is checked first, so the disk is not asked about one that was refused.
               const bool exists = Files::StaysInside(name) && Files::Exists(file);
               return exists ? Reply::Bytes(Files::Read(file), "image/png") : Reply::NotFound();
             });
}

// Replaces the metadata along with the catalogue, so the digest fits the new text. It may be
// called before or after `AddShelfService`, because prepended routes stay ahead of added ones. The
// pictures keep their route.
void ReplaceShelfCatalogue(RouteTable& routes, std::string catalogue) {
  routes.Prepend(kShelfRoot + "/*/metadata.en.json",
                 [catalogue](const Request& request) { return ShelfMetadata(request, catalogue); });
  routes.Prepend(kShelfRoot + "/catalogue.en.json", [catalogue](const Request&) {
    // Sent as bytes, so the text arrives unchanged and need not parse.
    return Reply::Bytes(catalogue, "application/json");
  });
}

void AddVersionService(RouteTable& routes) {
  routes.Post("/version-manager/shared-api/check-version", [](const Request& request) {
    // Only the presence of an app's id matters; every app gets the same versions.
    if (Json::Parse(request.body)["app_id"].AsText().empty()) {
      return Reply::Text("The request names no app.\n", Reply::kBadRequest);
    }
    const Json current = Json::Object({{"display", "1.0.0"}, {"build", "100"}});
    return Reply::Json(Json::Object({{"minimum_required", current}, {"latest", current}}));
  });
}

void AddBundleService(RouteTable& routes, const ServiceFolders& folders) {
  const std::string base = "/" + kPackagePrefix + "trekko/*/";
  routes.Get(base + "checksum.json", [folders](const Request&) {
    const Json sum =
        Json::Object({{"name", "picnic.bundle"}, {"crc", Digest(SampleScene(folders))}});
    return Reply::Json(Json::Array({sum}));
  });
  routes.Get(base + "picnic.bundle", [folders](const Request&) {
    return Reply::Bytes(engine::Zip::Pack({{"picnic/picnic.scene.yaml", SampleScene(folders)}}),
                        "application/zip");
  });
}

}  // namespace servers
