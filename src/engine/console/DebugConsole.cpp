/*
 * Collects log messages as coloured lines and shows them in a panel beside buttons for the
 * registered actions. `Record` only stores a line and sets `_logChanged`; the text is rebuilt on
 * opening, or by `EachFrame` while the panel is open, so a burst of messages costs one rebuild per
 * frame. The buttons are made anew on each opening, so actions added while the panel is open
 * appear the next time.
 */
#include "engine/console/DebugConsole.h"

#include "engine/console/ConsoleActions.h"
#include "engine/content/Schema.h"
#include "engine/content/Template.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace engine {
namespace {

constexpr size_t kMostEntries = 100;
constexpr size_t kMostBytesPerEntry = 400;

const AppLocal<Ref<DebugConsole>> kFirstConsole;

std::string_view ColorOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "#f3f0fb";
    case LogLevel::Warning:
      return "#ffc933";
    // Every level other than info and warning is shown as an error.
    default:
      return "#ff8a8a";
  }
}

/// An invisible space after each opening bracket keeps a message from being read as tags.
std::string Escaped(std::string_view message) {
  std::string escaped;
  for (const char byte : message) {
    escaped += byte;
    if (byte == '<') {
      escaped += "\u200B";
    }
  }
  return escaped;
}

}  // namespace

void DebugConsole::Describe(Schema<DebugConsole>& schema) {
  schema.Field("panel", &DebugConsole::_panel);
  schema.Field("log", &DebugConsole::_log);
  schema.Field("actionList", &DebugConsole::_actionList);
  schema.Field("actionTemplate", &DebugConsole::_actionTemplate);
  schema.Action("Close", &DebugConsole::Close);
  schema.Action("Toggle", &DebugConsole::Toggle);
  schema.Action("ClearLog", &DebugConsole::ClearLog);
}

bool DebugConsole::IsOpen() const {
  return _panel->IsActiveSelf();
}

void DebugConsole::Open() {
  _panel->SetActive(true);
  ListActions();
  ShowLog();
}

void DebugConsole::Close() {
  _panel->SetActive(false);
}

void DebugConsole::Toggle() {
  if (IsOpen()) {
    Close();
  } else {
    Open();
  }
}

void DebugConsole::ClearLog() {
  _entries.clear();
  _logChanged = true;
}

void DebugConsole::WhenAwake() {
  // Returning before the subscription keeps a surplus console from recording messages.
  if (kFirstConsole) {
    Owner().Destroy();
    return;
  }
  *kFirstConsole = this;
  Owner().KeepAcrossScenes();
  Log::MessageWritten().Subscribe(this, &DebugConsole::Record);
}

void DebugConsole::EachFrame() {
  if (Input::WentDown(Key::Backquote)) {
    Toggle();
  }
  if (_logChanged && IsOpen()) {
    ShowLog();
  }
}

void DebugConsole::Record(const LogMessage& message) {
  // Dropping the oldest before adding keeps the queue at 100 entries or fewer.
  if (_entries.size() == kMostEntries) {
    _entries.pop_front();
  }
  // The cut comes before the escaping, so the inserted spaces don't count towards the 400 bytes
  // and can't be cut apart.
  const std::string_view start = std::string_view(message.text).substr(0, kMostBytesPerEntry);
  _entries.push_back(fmt::format("<color={}>{}", ColorOf(message.level), Escaped(start)));
  _logChanged = true;
}

void DebugConsole::ShowLog() {
  std::string text;
  for (const std::string& entry : _entries) {
    // Each entry starts with its colour tag and is never empty, so `text` is empty only before the
    // first one and line breaks stand only between entries.
    text += text.empty() ? entry : '\n' + entry;
  }
  _log->SetText(std::move(text));
  _logChanged = false;
}

void DebugConsole::ListActions() {
  // The buttons of the last opening go first, or each title would be listed again.
  for (const Ref<GameObject>& button : _actionList->Children()) {
    button->Destroy();
  }
  for (const std::string& title : ConsoleActions::Titles()) {
    const Ref<GameObject> button = Instantiate(*_actionTemplate, {.parent = _actionList});
    button->SetName(title);
    button->FindInChildren<Text>()->SetText(title);
    // The panel gets out of the way, since an action may capture the screen.
    button->Find<Button>()->onClick.Subscribe(this, [this, title] {
      Close();
      ConsoleActions::Run(title);
    });
  }
}

}  // namespace engine
