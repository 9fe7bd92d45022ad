#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/storage/Json.h"
#include "engine/text/Text.h"
#include "platform/desktop/DesktopLinks.h"
#include "support/OpenParentsArea.h"
#include "support/TestApp.h"
#include "support/TestServices.h"

/// The parents' area with the maker's services behind it.
class AreaTest : public testing::Test {
 protected:
  static constexpr const char* kMetadata = "*/metadata.json";
  static constexpr const char* kData = "*/for-parents/data.json";
  static constexpr const char* kPictures = "*/for-parents/pictures/*";

  AreaTest() { app.Services(); }

  /// Active or not.
  static GameObject& Part(const std::string& path) {
    return *World::FindObject("Screen")->FindChild("Frame/" + path);
  }

  static bool Shows(const std::string& words) {
    return std::ranges::any_of(World::FindAll<Text>(), [&](const Ref<Text>& text) {
      return text->GetText().find(words) != std::string::npos;
    });
  }

  static const std::vector<std::string>& OpenedLinks() {
    return App::Get<platform::DesktopLinks>().Opened();
  }

  // The half second lets the page change run before a test reads the texts.
  void GoTo(const std::string& page) {
    app.Tap("Items/" + page);
    app.Advance(0.5F);
  }

  void Serve(const char* path, const std::string& body) {
    app.Services().Override(path, servers::Reply::Text(body));
  }

  size_t RequestsFor(const char* path) { return app.Services().Requests(path).size(); }

  // Forgetting comes before opening, so RequestsFor then counts this visit alone.
  void VisitAfterRelaunch() {
    app.Relaunch();
    app.Services().ForgetRequests();
    OpenParentsArea(app);
  }

  TestApp app;
};
