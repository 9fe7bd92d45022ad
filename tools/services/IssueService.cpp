/*
 * Keeps a small issue tracker in memory and serves it over two POST routes and two GET routes. All
 * four share one Tracker, so an issue that one request creates can be given files and read back by
 * later ones. Create has to come first, because the other handlers look the issue up by the key it
 * returned. The Tracker has no lock of its own and relies on handlers running one at a time.
 */
#include "services/IssueService.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/storage/Json.h"

namespace servers {
namespace {

using engine::HttpFormFile;
using engine::Json;

const std::string kRoot = "/jira-issue-generator/issue";
constexpr size_t kMostIssues = 20;

// The status goes out twice, as the HTTP status and as "code" in the body. A success has code 0
// instead.
Reply Refusal(int status, const std::string& message) {
  return Reply::Json(Json::Object({{"code", status}, {"message", message}}), status);
}

Reply Accepted(const std::string& key) {
  return Reply::Json(Json::Object({{"code", 0}, {"message", nullptr}, {"issue_key", key}}));
}

/// Stands in for the tracker. The first wildcard of a request is an issue's key.
class Tracker {
 public:
  Reply Create(const Request& request) {
    const Json fields = Json::Parse(request.body);
    for (const std::string name : {"project_key", "summary", "issue_type"}) {
      if (fields[name].AsText().empty()) {
        return Refusal(Reply::kBadRequest, name + " is missing");
      }
    }
    // Makes room before adding, so there are never more than 20 issues. The 21st pushes out the
    // first, whose key then answers 404.
    if (_issues.size() == kMostIssues) {
      _issues.pop_front();
    }
    // The number is shared by all projects and keeps counting when issues are dropped, so an old
    // key is not given out again: "AB-1" may be followed by "CD-2".
    const std::string key = fmt::format("{}-{}", fields["project_key"].AsText(), ++_lastNumber);
    _issues.push_back({.key = key, .fields = fields, .attachments = {}});
    return Accepted(key);
  }

  Reply Attach(const Request& request) {
    Issue* issue = Find(request);
    if (issue == nullptr) {
      return Refusal(Reply::kNotFound, "There is no such issue");
    }
    const auto file = std::ranges::find(request.files, "file", &HttpFormFile::field);
    if (file == request.files.end()) {
      return Refusal(Reply::kBadRequest, "file is missing");
    }
    issue->attachments.push_back(*file);
    return Accepted(issue->key);
  }

  Reply Show(const Request& request) {
    const Issue* issue = Find(request);
    if (issue == nullptr) {
      return Reply::NotFound();
    }
    Json names = Json::Array();
    for (const HttpFormFile& file : issue->attachments) {
      names.Add(file.fileName);
    }
    Json shown = issue->fields;
    shown.Set("attachments", names);
    return Reply::Json(shown);
  }

  Reply ShowAttachment(const Request& request) {
    if (const Issue* issue = Find(request)) {
      for (const HttpFormFile& file : issue->attachments) {
        // For ".../AB-1/attachment/log.txt" the wildcards are "AB-1" and "log.txt". Of two
        // attachments with the same name, the earlier one is served.
        if (file.fileName == request.wildcards.at(1)) {
          const bool isPicture = file.contentType == "image/png";
          return isPicture ? Reply::Bytes(file.bytes, file.contentType) : Reply::Text(file.bytes);
        }
      }
    }
    return Reply::NotFound();
  }

 private:
  struct Issue {
    std::string key;
    Json fields;
    std::vector<HttpFormFile> attachments;
  };

  Issue* Find(const Request& request) {
    const auto found = std::ranges::find(_issues, request.wildcards.at(0), &Issue::key);
    return found == _issues.end() ? nullptr : &*found;
  }

  std::deque<Issue> _issues;
  int _lastNumber = 0;
};

}  // namespace

void AddIssueService(RouteTable& routes, const ServiceFolders& /*folders*/) {
  const auto tracker = std::make_shared<Tracker>();
  routes.Post(kRoot, std::bind_front(&Tracker::Create, tracker));
  routes.Post(kRoot + "/*/attachment", std::bind_front(&Tracker::Attach, tracker));
  // Has to be added before the route below. A star also matches slashes, so that route would
  // otherwise take "AB-1/attachment/log.txt" as a key.
  routes.Get(kRoot + "/*/attachment/*", std::bind_front(&Tracker::ShowAttachment, tracker));
  routes.Get(kRoot + "/*", std::bind_front(&Tracker::Show, tracker));
}

}  // namespace servers
