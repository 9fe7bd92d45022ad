#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/graphics/Bitmap.h"
#include "foundations/singleton/ComponentSingleton.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Kelvora::JiraIssueGenerator {

/// Lets a tester file an issue from inside the app, with a screenshot and the recent log.
class JiraReporter : public ComponentSingleton<JiraReporter> {
 public:
  static constexpr size_t LOG_BUFFER_MAX_ENTRIES = 500;

  static void Describe(Schema<JiraReporter>& schema);

  void OpenReportWindow() const;
  void CloseReportWindow() const;
  void StartReporting();

 protected:
  void OnStarted() override;

 private:
  void OnLogMessageReceived(const LogMessage& message);
  std::string LogSnapshot() const;

  /// One report at a time; the send button waits while it runs.
  Task<> ReportAsync(CancellationToken token);
  void SetReporting(bool reporting);
  Task<> ReportRoutineAsync(CancellationToken token);
  Task<Bitmap> CaptureBehindPanel(CancellationToken token);
  std::string IssueBody(const std::string& description) const;

  /// Gives the new issue's key. This and the next two show and log their own failures.
  Task<std::optional<std::string>> CreateIssueAsync(std::string body, CancellationToken token);
  Task<bool> AttachAsync(std::string key, std::string picture, std::string log,
                         CancellationToken token);
  Task<bool> UploadAttachmentAsync(std::string url, std::string bytes, std::string fileName,
                                   std::string contentType, CancellationToken token);
  void ShowFailure(const std::string& status, const std::string& logLine) const;

  std::string _jiraBaseUrl = "https://apps.kelvora.example/jira-issue-generator";
  std::string _projectKey = "ART";
  std::string _issueType = "BLOCKER";

  /// The task that new issues are filed under.
  std::string _parentTaskKey = "ART-4618";

  Ref<GameObject> _reportPanel;

  /// May be empty.
  Ref<GameObject> _openReportButton;
  Ref<InputField> _descriptionInput;
  Ref<Button> _sendButton;
  Ref<Text> _statusText;

  std::deque<std::string> _logQueue;
  bool _isReporting = false;
};

}  // namespace Kelvora::JiraIssueGenerator
