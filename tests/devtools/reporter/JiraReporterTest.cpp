/*
 * Sends reports from the launcher's report panel to a test server and checks what arrives, what
 * the status line says and what is logged. Most tests write a description, send it and read the
 * status. To make a send fail they override a reply of the server or hold it back. A send first
 * creates the issue and then uploads a screenshot and a log under the key from the answer, so a
 * failure can fall into either stage. The last tests check the summary and the app name on their
 * own.
 */
#include <gmock/gmock.h>

#include "../OpenLauncher.h"
#include "devtools/reporter/IssueText.h"
#include "devtools/reporter/JiraReporter.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/net/Http.h"
#include "engine/storage/Json.h"
#include "engine/text/Text.h"
#include "platform/Product.h"
#include "support/TestServices.h"

namespace {

using namespace Kelvora::JiraIssueGenerator;
using servers::Reply;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::MatchesRegex;
using testing::StartsWith;

class IssueReport : public testing::Test {
 protected:
  // The services are asked for before the launcher opens, so the server is there when the reporter
  // starts.
  IssueReport() {
    app.Services();
    OpenLauncher(app);
  }

  // Opens the panel first, so after a successful send it may be called only once the old panel has
  // closed.
  void Write(std::string_view description) {
    app.Tap("ReportTab");
    app.Tap("Description");
    app.Type(description);
  }

  /// Gives the status that the report ends with.
  std::string Send() {
    app.Tap("Send");
    // Half a second is enough for a server that answers at once. If a reply is held, the status
    // returned is the one shown while waiting.
    app.Advance(0.5F);
    return World::FindObject("Status")->Find<Text>()->GetText();
  }

  // Reads back what the server has stored, so the tests compare what arrived and not what the app
  // meant to send.
  std::string Fetch(const std::string& path) {
    const std::string issues = app.Services().Origin() + "/jira-issue-generator/issue/";
    return app.Await(Http::Send(HttpRequest::Get(issues + path))).body;
  }

  TestApp app;
};

TEST_F(IssueReport, ReachesTheServerWithTheBareScreenAndTheRecentLog) {
  const Ref<GameObject> tabs = World::FindObject("Tabs");
  // The reference picture is taken without the tabs, since the report's screenshot must show
  // neither them nor the panel.
  tabs->SetActive(false);
  const Bitmap bare = TestApp::Screenshot();
  tabs->SetActive(true);
  for (int line = 0; line < 500; ++line) {
    Log::Info("line {}.", line);
  }
  Log::Write({LogLevel::Exception, "boom", "its trace"});
  // Takes the planned exception out of the recorded errors.
  app.TakeErrors();

  // The quotes, backslash and tab have to survive the JSON encoding, while the Windows line break
  // arrives as a plain one.
  Write("A \"wheel\"\\\tfell\r\noff");
  EXPECT_EQ(Send(), "Success! Sent to Jira.");

  const Json body = Json::Parse(app.Services().Requests("*/issue").at(0).body);
  std::vector<std::string> names;
  for (const JsonMember& member : body.Members()) {
    names.push_back(member.name);
  }
  // The comparison is exact, so an additional, missing or reordered field fails.
  EXPECT_THAT(names, testing::ElementsAre("project_key", "parent_task_key", "summary",
                                          "description", "issue_type"));
  const Json issue = Json::Parse(Fetch("ART-1"));
  EXPECT_EQ(issue["issue_type"].AsText(), "BLOCKER");
  EXPECT_THAT(issue["description"].AsText(),
              StartsWith("A \"wheel\"\\\tfell\noff\n\n--- Environment ---\nDevice: "));
  EXPECT_THAT(issue["description"].AsText(),
              EndsWith("\nRAM: 4096 MB\nTrekko build 100\nScreen: 1280x720"));

  // The picture is uploaded before the log, so it is the first attachment and the log the second.
  const std::string pictureName = issue["attachments"].Items().at(0).AsText();
  EXPECT_THAT(pictureName, MatchesRegex("screenshot_[0-9]{6}\\.png"));
  const Bitmap picture = DecodePicture(Fetch("ART-1/attachment/" + pictureName));
  EXPECT_TRUE(std::ranges::equal(picture.Pixels(), bare.Pixels()));

  const std::string log = Fetch("ART-1/attachment/" + issue["attachments"].Items().at(1).AsText());
  EXPECT_THAT(log, ContainsRegex("^\\[..:..:..\\] \\[Log\\] line 1\\.\n"));
  EXPECT_THAT(log, EndsWith("[Exception] boom\nits trace"));

  // After a success the panel closes by itself within two seconds and the tab can be tapped again.
  app.Advance(2);
  EXPECT_FALSE(World::FindObject("ReportPanel"));
  EXPECT_TRUE(TestApp::CanTouch("ReportTab"));
}

TEST_F(IssueReport, AFailureIsShownAndTheReportCanBeSentAgain) {
  // Each row replaces the reply of one address and gives a pattern for the whole status, hence the
  // escaped brackets. An error code inside a reply with a good HTTP status counts as a failure as
  // well.
  const std::vector<std::tuple<std::string, Reply, std::string>> cases = {
      {"*/issue", Reply::Text(R"({"code": 401, "message": "denied"})"),
       "Error: API Error \\(code=401\\): denied"},
      {"*/issue", Reply::Text(R"({"code":0,"issue_key":null})"), "Error: Could not parse.*"},
      {"*/issue", Reply::Text("<html>"), "Error: Could not parse issue_key from response."},
      {"*/issue", Reply::Text("busy", 503), "Error: .*503.*\nbusy"},
      {"*/attachment", Reply::Broken(), "Upload failed \\(screenshot_.*\\): .+"},
      {"*/attachment", Reply::Text(R"({"message":"full"})"),
       "Upload failed: Upload API Error \\(screenshot_.*\\) code=: full"},
  };
  Write("stuck");
  // The text is written only once: the panel stays open after a failure and keeps its description
  // for the next try.
  for (const auto& [path, reply, status] : cases) {
    app.Services().Override(path, reply);
    EXPECT_THAT(Send(), MatchesRegex(status));
    EXPECT_EQ(app.TakeErrors().size(), 1) << status;
    app.Services().ClearOverrides();
  }
  // The first four cases fail before there is an issue to attach to. The other two stop at the
  // screenshot, so each makes one upload request and the log is not tried.
  EXPECT_EQ(app.Services().Requests("*/attachment").size(), 2);
  EXPECT_EQ(Send(), "Success! Sent to Jira.");
  // The two failed uploads had already created ART-1 and ART-2, so the last send files the third
  // issue.
  EXPECT_EQ(Json::Parse(Fetch("ART-3"))["summary"].AsText(), "[Auto-Report] stuck");
}

TEST_F(IssueReport, ALongAnswerIsQuotedOnlyInPartInTheLogAndOnTheScreen) {
  const std::string padding(200'000, 'p');
  const std::vector<std::pair<std::string, Reply>> cases = {
      {"*/issue", Reply::Text(R"({"code":0,"issue_key":"ART-9","notes":")" + padding + R"("})")},
      {"*/issue", Reply::Text(padding)},
      {"*/issue", Reply::Text(padding, 503)},
      {"*/attachment", Reply::Text(R"({"notes":")" + padding + R"("})")},
  };
  Write("long");
  for (const auto& [path, reply] : cases) {
    app.Services().Override(path, reply);
    // Twice the excerpt leaves room for the message around the quoted part, but not for the whole
    // padding.
    EXPECT_LT(Send().size(), 2 * Log::kExcerptBytes);
    app.TakeErrors();
    app.Services().ClearOverrides();
  }
  EXPECT_LT(app.LongestLogLine(), 2 * Log::kExcerptBytes);
}

TEST_F(IssueReport, OneSendFilesOneIssueAndASilentProxyIsGivenUp) {
  Write("twice");
  app.Tap("Send");
  app.Advance(0.15F);
  // This taps Send a second time while the first report is still under way, and that tap must not
  // file another issue.
  EXPECT_EQ(Send(), "Success! Sent to Jira.");
  EXPECT_EQ(app.Services().Requests("*/issue").size(), 1);

  app.Services().Hold("*/issue");
  // Gives the panel of the finished report time to close, so that the next one starts with an
  // empty description.
  app.Advance(2);
  Write("silent");
  EXPECT_EQ(Send(), "Creating Ticket...");
  // With the half second inside Send about 29.5 seconds have passed without an error. The next
  // step goes to about 31, so the timeout falls in between.
  app.Advance(29);
  EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
  app.Advance(1.5F);
  EXPECT_THAT(World::FindObject("Status")->Find<Text>()->GetText(),
              StartsWith("Error: Request timeout"));
  EXPECT_EQ(app.TakeErrors().size(), 1);
  app.Services().Release();
  EXPECT_EQ(Send(), "Success! Sent to Jira.");
}

TEST_F(IssueReport, AProxyThatTakesTheIssueButNotItsFilesIsGivenUpAndTappingAgainFilesNoSecond) {
  // Each upload is given a minute.
  app.Services().Hold("*/attachment");
  Write("files");
  // The first tap files the issue and then waits on its upload. The two others come during that
  // wait and must be ignored.
  for (int tap = 0; tap < 3; ++tap) {
    app.Tap("Send");
    app.Advance(0.1F);
  }
  // With the three short waits this is about 59.3 seconds, just under the minute, and the step
  // after it goes past it.
  app.Advance(59);
  EXPECT_EQ(app.Services().Requests("*/issue").size(), 1);
  EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
  app.Advance(2);
  EXPECT_THAT(World::FindObject("Status")->Find<Text>()->GetText(), StartsWith("Upload failed"));
  EXPECT_EQ(app.TakeErrors().size(), 1);
  app.Services().Release();
  EXPECT_EQ(Send(), "Success! Sent to Jira.");
  // Once the upload was given up, a new send starts from the beginning and files its own issue.
  EXPECT_EQ(app.Services().Requests("*/issue").size(), 2);
}

TEST_F(IssueReport, ANestedKeyAfterBlanksIsReadAndStaysOneSegmentOfTheAddress) {
  // The reply has blanks after its colons, its code is a text instead of a number, and the key
  // sits in an object within an array.
  app.Services().Override(
      "*/issue", Reply::Text(R"({"code": "0", "message": "", "made": [{"issue_key": "A?b#1"}]})"));
  app.Services().Override("*/attachment", Reply::Text("{}"));
  Write("odd");
  EXPECT_EQ(Send(), "Success! Sent to Jira.");
  // Unescaped, the ? would begin a query and the # a fragment, and the path would end before
  // /attachment. The two requests are the picture and the log.
  EXPECT_EQ(app.Services().Requests("*/issue/A?b#1/attachment").size(), 2);
}

TEST_F(IssueReport, EndsSilentlyWithItsReporter) {
  app.Services().Hold("*/issue");
  Write("slow");
  EXPECT_EQ(Send(), "Creating Ticket...");
  // The reporter goes while its request is still open, so the answer that is released next finds
  // nobody to go on with the uploads.
  JiraReporter::Instance()->Owner().DestroyNow();
  app.Services().Release();
  app.Advance(1);
  EXPECT_TRUE(app.Services().Requests("*/attachment").empty());
}

// The tag and the text may take 50 UTF-16 units. The tag has 14, so 36 letters fit, while 37 are
// cut to 33 plus three dots.
TEST(IssueText, ASummaryIsCutBetweenCharacters) {
  const std::string tag = "[Auto-Report] ";
  EXPECT_EQ(IssueSummary(std::string(36, 'a')), tag + std::string(36, 'a'));
  EXPECT_EQ(IssueSummary(std::string(37, 'a')), tag + std::string(33, 'a') + "...");
  const std::string start(32, 'a');
  EXPECT_EQ(IssueSummary(start + "жжжжж"), tag + start + "ж...");
  // Each car takes two units, so the text has 38 and must be cut. Room for one unit is left after
  // the 32 letters, and half a car would be broken text, so none is kept.
  EXPECT_EQ(IssueSummary(start + "🚗🚗🚗"), tag + start + "...");
}

TEST(IssueText, TheAppIsNamedAfterItsIdentifier) {
  const TestApp app;
  // The known prefix is dropped and may leave nothing, while a foreign identifier keeps all its
  // parts. Dots become blanks and the first letter a capital.
  for (const auto& [identifier, name] : {std::pair{"com.kelvora.little.cars", "Little cars"},
                                         {"org.other.app", "Org other app"},
                                         {"com.kelvora.", ""}}) {
    App::Get<platform::Product>().identifier = identifier;
    EXPECT_EQ(GetAppName(), name);
  }
}

}  // namespace
