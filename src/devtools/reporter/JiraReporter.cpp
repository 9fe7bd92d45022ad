/*
 * Sends a tester's report to an HTTP proxy as one issue with two attachments, a PNG of the screen
 * and the buffered log. The send button runs StartReporting, then ReportAsync, which holds the
 * busy state around ReportRoutineAsync. That routine captures, creates the issue, and uploads the
 * picture and then the log; the uploads come last because their address needs the key from the
 * create reply. A step the proxy fails or refuses shows its own message and ends the run, with the
 * panel still open and the tester's words in place. Log lines gather in `_logQueue` from OnStarted
 * on, whether or not a report is running.
 */
#include "devtools/reporter/JiraReporter.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "devtools/reporter/IssueText.h"
#include "engine/content/Schema.h"
#include "engine/core/Enum.h"
#include "engine/core/Workers.h"
#include "engine/graphics/PictureFormats.h"
#include "engine/graphics/Stage.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/storage/Json.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"

namespace Kelvora::JiraIssueGenerator {
namespace {

// The success text stays up this long before the window closes by itself.
constexpr float kSuccessShownSeconds = 2;
/// A proxy that never answers must not keep the tester waiting: the failure lets them send again.
constexpr float kCreateSeconds = 30;
/// A screenshot takes longer than an issue's few words.
constexpr float kUploadSeconds = 60;

// Whole seconds in the device's own time zone, for the log's stamps and the attachments' names.
std::tm LocalTime() {
  return fmt::localtime(static_cast<std::time_t>(Time::UnixSeconds()));
}

// The two change together: with alpha alone at 0, an unseen group would still catch taps.
void ShowGroup(CanvasGroup& group, bool shown) {
  group.SetAlpha(shown ? 1 : 0);
  group.SetBlocksRaycasts(shown);
}

/// The reply arrived, but cannot be used.
bool IsUnusable(const HttpResponse& reply) {
  return reply.result == HttpResult::DataProcessingError;
}

}  // namespace

void JiraReporter::Describe(Schema<JiraReporter>& schema) {
  schema.Field("_jiraBaseUrl", &JiraReporter::_jiraBaseUrl);
  schema.Field("_projectKey", &JiraReporter::_projectKey);
  schema.Field("_issueType", &JiraReporter::_issueType);
  schema.Field("_parentTaskKey", &JiraReporter::_parentTaskKey);
  schema.Field("_reportPanel", &JiraReporter::_reportPanel);
  schema.Field("_openReportButton", &JiraReporter::_openReportButton);
  schema.Field("_descriptionInput", &JiraReporter::_descriptionInput);
  schema.Field("_sendButton", &JiraReporter::_sendButton);
  schema.Field("_statusText", &JiraReporter::_statusText);
  schema.Action("OpenReportWindow", &JiraReporter::OpenReportWindow);
  schema.Action("CloseReportWindow", &JiraReporter::CloseReportWindow);
}

// Wipes the last run's status and words, so each opening starts an empty report. The group is
// optional, but where there is one, CloseReportWindow left its alpha at 0, and without ShowGroup
// the panel would be active and yet invisible.
void JiraReporter::OpenReportWindow() const {
  _reportPanel->SetActive(true);
  _statusText->SetText("");
  _descriptionInput->SetText("");
  if (const Ref<CanvasGroup> group = _reportPanel->Find<CanvasGroup>()) {
    ShowGroup(*group, true);
  }
}

void JiraReporter::CloseReportWindow() const {
  if (const Ref<CanvasGroup> group = _reportPanel->Find<CanvasGroup>()) {
    ShowGroup(*group, false);
  }
  _reportPanel->SetActive(false);
}

void JiraReporter::StartReporting() {
  // A second tap while a report is on its way would file the issue twice.
  if (_isReporting) {
    return;
  }
  ReportAsync(DestroyToken());
}

// Frees the send button after success and after any exception but a cancellation; without the
// catch-all, a failed capture or encoding would leave it disabled for good. A cancelled run skips
// SetReporting, which would touch a button that may be gone with the reporter.
Task<> JiraReporter::ReportAsync(CancellationToken token) {
  SetReporting(true);
  try {
    co_await ReportRoutineAsync(token);
  } catch (const Cancelled&) {
    throw;  // The reporter is gone.
  } catch (...) {
    SetReporting(false);
    throw;
  }
  SetReporting(false);
}

void JiraReporter::SetReporting(bool reporting) {
  _isReporting = reporting;
  _sendButton->SetInteractable(!reporting);
}

void JiraReporter::OnStarted() {
  _sendButton->onClick.Subscribe(this, &JiraReporter::StartReporting);
  _reportPanel->SetActive(false);
  Log::MessageWritten().Subscribe(this, &JiraReporter::OnLogMessageReceived);
}

// Keeps the newest 500 messages: at the limit the oldest leaves before the new one enters, so
// message 501 pushes out message 1. An Info message "Ready" at 14:03:05 is stored as "[14:03:05]
// [Log] Ready". Errors and worse carry their trace in the same entry, so a long trace still counts
// as one.
void JiraReporter::OnLogMessageReceived(const LogMessage& message) {
  if (_logQueue.size() == LOG_BUFFER_MAX_ENTRIES) {
    _logQueue.pop_front();
  }
  const std::string type = message.level == LogLevel::Info ? "Log" : EnumName(message.level);
  std::string line = fmt::format("[{:%H:%M:%S}] [{}] {}", LocalTime(), type, message.text);
  if (message.level >= LogLevel::Error && !message.trace.empty()) {
    line += '\n' + message.trace;
  }
  _logQueue.push_back(std::move(line));
}

// Oldest line first; an empty queue gives an empty text.
std::string JiraReporter::LogSnapshot() const {
  return fmt::format("{}", fmt::join(_logQueue, "\n"));
}

Task<> JiraReporter::ReportRoutineAsync(CancellationToken token) {
  // Read before the first wait, so typing during the capture cannot change the report.
  const std::string body = IssueBody(_descriptionInput->GetText());
  _statusText->SetText("Capturing...");
  Bitmap screen = co_await CaptureBehindPanel(token);
  // Taken before the issue is created, so the messages about its creation and uploads are not in
  // its own log.
  const std::string log = LogSnapshot();
  // Encoding is slow enough to hold up frames, so it runs on a worker, which owns the bitmap it
  // was handed.
  const std::string picture = co_await WithCancellation(
      RunOnWorker([screen = std::move(screen)] { return EncodePng(screen); }), token);

  _statusText->SetText("Creating Ticket...");
  const std::optional<std::string> key = co_await CreateIssueAsync(body, token);
  // CreateIssueAsync has already shown and logged the reason, so there is nothing to add here.
  if (!key) {
    co_return;
  }
  Log::Info("[JiraReporter] Issue created: {}", *key);
  if (!co_await AttachAsync(*key, picture, log, token)) {
    co_return;
  }

  _statusText->SetText("Success! Sent to Jira.");
  Log::Info("[JiraReporter] Report submitted successfully for issue {}.", *key);
  // ReportAsync frees the send button only after this wait and the closing, so no second report
  // can start meanwhile.
  co_await Delay(kSuccessShownSeconds, token);
  CloseReportWindow();
}

// Uploads the picture, then the log, and gives true only when both arrive; a failed picture means
// the log is not tried. The key comes out of a reply, so it is escaped before it enters the path.
// Each name reads the clock for itself, as in "screenshot_140305.png", so the two stamps may
// differ.
Task<bool> JiraReporter::AttachAsync(std::string key, std::string picture, std::string log,
                                     CancellationToken token) {
  const std::string url = fmt::format("{}/issue/{}/attachment", _jiraBaseUrl, Url::Escape(key));
  _statusText->SetText(fmt::format("Ticket {} created. Uploading...", key));
  const std::string pictureName = fmt::format("screenshot_{:%H%M%S}.png", LocalTime());
  if (!co_await UploadAttachmentAsync(url, picture, pictureName, "image/png", token)) {
    co_return false;
  }

  _statusText->SetText(fmt::format("Ticket {} created. Uploading log...", key));
  const std::string logName = fmt::format("console_log_{:%H%M%S}.txt", LocalTime());
  co_return co_await UploadAttachmentAsync(url, log, logName, "text/plain", token);
}

Task<Bitmap> JiraReporter::CaptureBehindPanel(CancellationToken token) {
  co_await Yield(Phase::EndOfFrame, token);

  // A capture draws the screen afresh, so the panel is never seen to be away.
  const Ref<CanvasGroup> found = _reportPanel->Find<CanvasGroup>();
  // The panel is hidden by alpha and not by deactivating it, so a panel without a group is given
  // one, which it keeps.
  const Ref<CanvasGroup> group = found ? found : _reportPanel->Add<CanvasGroup>();
  const float alpha = group->Alpha();
  // From here until the alpha is restored there must be no co_await, or a frame could be drawn
  // with the panel missing.
  group->SetAlpha(0);
  if (_openReportButton) {
    _openReportButton->SetActive(false);
  }
  Bitmap screen = Stage::Capture();
  group->SetAlpha(alpha);
  if (_openReportButton) {
    _openReportButton->SetActive(true);
  }
  co_return screen;
}

// Drops carriage returns before either text is made, so "a\r\nb" reaches both the summary and the
// description as "a\nb".
std::string JiraReporter::IssueBody(const std::string& description) const {
  std::string words = description;
  std::erase(words, '\r');
  return Json::Object({{"project_key", _projectKey},
                       {"parent_task_key", _parentTaskKey},
                       {"summary", IssueSummary(words)},
                       {"description", IssueDescription(words)},
                       {"issue_type", _issueType}})
      .ToText();
}

// Passes the reply through three gates: the request itself, a refusal inside a successful reply,
// and a missing key. Each failure is shown and gives nullopt, so a returned key is never empty.
Task<std::optional<std::string>> JiraReporter::CreateIssueAsync(std::string body,
                                                                CancellationToken token) {
  HttpRequest request = HttpRequest::PostJson(_jiraBaseUrl + "/issue", std::move(body));
  request.timeout = kCreateSeconds;
  const HttpResponse reply = co_await Http::Send(std::move(request), token);
  if (!reply.Succeeded()) {
    const std::string text = reply.error + '\n' + reply.body;
    ShowFailure("Error: " + text,
                (IsUnusable(reply) ? "Create issue HTTP error: " : "Create issue failed: ") + text);
    co_return std::nullopt;
  }
  Log::Info("[JiraReporter] Create issue response: {}", Log::Excerpt(reply.body));
  // Looked for before the key, so that a refusal shows the proxy's code and message and not a
  // complaint about parsing.
  if (const std::optional<ProxyError> error = ProxyError::In(reply.body)) {
    const std::string text = fmt::format("API Error (code={}): {}", error->code, error->message);
    ShowFailure("Error: " + text, text);
    co_return std::nullopt;
  }
  // A missing key and an empty one count the same, since neither can address the uploads.
  const std::string key = ExtractJsonKey(reply.body, "issue_key").value_or("");
  if (key.empty()) {
    ShowFailure("Error: Could not parse issue_key from response.",
                "Could not parse issue_key from response: " + reply.body);
    co_return std::nullopt;
  }
  co_return key;
}

Task<bool> JiraReporter::UploadAttachmentAsync(std::string url, std::string bytes,
                                               std::string fileName, std::string contentType,
                                               CancellationToken token) {
  const HttpFormFile file{.field = "file",
                          .fileName = fileName,
                          .contentType = std::move(contentType),
                          .bytes = std::move(bytes)};
  HttpRequest request = HttpRequest::PostForm(std::move(url), {file});
  request.timeout = kUploadSeconds;
  const HttpResponse reply = co_await Http::Send(std::move(request), token);
  if (!reply.Succeeded()) {
    const std::string text = fmt::format("({}): {}", fileName, reply.error);
    ShowFailure("Upload failed " + text,
                (IsUnusable(reply) ? "Upload HTTP error " : "Upload failed ") + text);
    co_return false;
  }
  Log::Info("[JiraReporter] Upload response ({}): {}", fileName, Log::Excerpt(reply.body));
  if (const std::optional<ProxyError> error = ProxyError::In(reply.body)) {
    const std::string text =
        fmt::format("Upload API Error ({}) code={}: {}", fileName, error->code, error->message);
    ShowFailure("Upload failed: " + text, text);
    co_return false;
  }
  co_return true;
}

/// Both may quote the proxy's reply, so both keep only its head.
void JiraReporter::ShowFailure(const std::string& status, const std::string& logLine) const {
  _statusText->SetText(Log::Excerpt(status));
  Log::Error("[JiraReporter] {}", Log::Excerpt(logLine));
}

}  // namespace Kelvora::JiraIssueGenerator
