/*
 * Serves the parents' pages through three routes: metadata with a digest and addresses, the data
 * document, and the pictures that the document names. A client can compare the digest with the one
 * it has, and fetch the data only when they differ. The document is built anew for each request
 * for it or its metadata, and reads its pictures from disk each time, so a changed picture shows
 * without a restart.
 */
#include "services/ParentsService.h"

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "services/Digest.h"

namespace servers {
namespace {

using engine::Files;
using engine::Json;

const std::string kRoot = "/apps-parents-page/for-parents";
const std::string kWebSite = "https://kelvora.example.net";

// The name "home" becomes "home.0.png" on disk, though clients ask for "home.png". A name can also
// come from a request, where a star matches slashes and dots too, so it goes through
// `Files::Inside` and is not simply joined to the folder.
Files::Path PictureFile(const ServiceFolders& folders, const std::string& name) {
  return Files::Inside(folders.baked / "parents/pictures", name + ".0.png");
}

// The digest covers the picture's bytes. As it is part of the data document, a new picture changes
// that document's digest too.
Json Picture(const ServiceFolders& folders, const std::string& name) {
  return Json::Object({{"md5", Digest(Files::Read(PictureFile(folders, name)))},
                       {"path", "pictures/" + name + ".png"}});
}

Json Homepage(const ServiceFolders& folders) {
  Json home = Picture(folders, "home");
  home.Set("title", "Hello from Kelvora");
  home.Set("description",
           "We make calm, friendly games for the youngest players. Trekko has six worlds to drive "
           "through and twenty vehicles to try. <link=\"" +
               kWebSite + "/about\"><color=#14739a><u>About us</u></color></link>");
  return home;
}

Json Products(const ServiceFolders& folders) {
  // Loaded once and split below: its path becomes "button_icon" and its digest "icon_md5".
  const Json icon = Picture(folders, "store");
  const Json kitchen = Json::Object(
      {{"title", "Little Kitchen"},
       {"description", "Stir, bake and serve for hungry friends. Now with birthday cakes."},
       {"url", kWebSite + "/apps/little-kitchen"},
       {"button_title", "Get it"},
       {"button_icon", icon["path"]},
       {"icon_md5", icon["md5"]},
       {"attachments",
        Json::Array({Picture(folders, "kitchen-1"), Picture(folders, "kitchen-2")})}});
  // Has no "button_icon" or "icon_md5", so a client must cope with products that lack them.
  const Json lagoon = Json::Object(
      {{"title", "Little Lagoon"},
       {"description", "Count fish, sort shells and find the treasure at the bottom of the sea."},
       {"url", kWebSite + "/apps/little-lagoon"},
       {"button_title", "Learn more"},
       {"attachments", Json::Array({Picture(folders, "lagoon-1"), Picture(folders, "lagoon-2")})}});
  return Json::Array({kitchen, lagoon});
}

Json Faq() {
  // The answer is a string and not a literal because the last entry joins the web address into it.
  const auto entry = [](const char* question, const std::string& answer) {
    return Json::Object({{"question", question}, {"answer", answer}});
  };
  return Json::Array({
      entry("What age is Trekko for?",
            "Two to six. The youngest can just watch the vehicle drive; older children use the "
            "pedal and jump for coins."),
      entry(
          "Can my child get stuck?",
          "No. The vehicle drives by itself, and a wrong move in a puzzle only means another try."),
      entry("What are the coins for?",
            "They fill a bar after each level. A full bar opens a gift with a piece for the "
            "picture album."),
      entry("Does it need the internet?",
            "No. Only the news on these pages and the links need a connection."),
      entry("How do I turn the music off?",
            "Open Settings in this area. Music and sounds each have a switch."),
      entry("Where is progress saved?",
            "On this device. Removing the app also removes the album and the finished levels."),
      entry("What data do you collect?",
            "<link=\"" + kWebSite +
                "/privacy-policy/\"><color=#14739a><u>Our privacy policy</u></color></link> "
                "explains what the game reports about its use."),
  });
}

// Both the metadata and the data route call this, which keeps the digest in step with the
// document.
Json DataDocument(const ServiceFolders& folders) {
  return Json::Object(
      {{"homepage", Homepage(folders)}, {"cross-promotion", Products(folders)}, {"faq", Faq()}});
}

}  // namespace

void AddParentsService(RouteTable& routes, const ServiceFolders& folders) {
  // The star's text is not used, so every platform gets the same reply. The handlers copy
  // `folders`, since they outlive the reference passed in.
  routes.Get(kRoot + "/*/metadata.json", [folders](const Request& request) {
    const std::string root = request.origin + kRoot;
    // `Reply::Json` sends this same `ToText` form, so the digest is that of the very bytes a
    // client downloads from "data".
    return Reply::Json(Json::Object({{"md5", Digest(DataDocument(folders).ToText())},
                                     {"root", root},
                                     {"data", root + "/data.json"}}));
  });
  routes.Get(kRoot + "/data.json",
             [folders](const Request&) { return Reply::Json(DataDocument(folders)); });
  // The pattern cuts off the ending, so "/pictures/home.png" leaves the wildcard "home".
  routes.Get(kRoot + "/pictures/*.png", [folders](const Request& request) {
    const Files::Path file = PictureFile(folders, request.wildcards.at(0));
    return Files::Exists(file) ? Reply::Bytes(Files::Read(file), "image/png") : Reply::NotFound();
  });
}

}  // namespace servers
