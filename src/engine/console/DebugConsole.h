#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Template;
class Text;
struct LogMessage;

/// A panel over the game with the recent log and a button for each of the `ConsoleActions`. The
/// first one stays across scenes; later ones remove themselves.
class DebugConsole : public Component {
 public:
  static void Describe(Schema<DebugConsole>& schema);

  bool IsOpen() const;
  void Open();
  void Close();
  void Toggle();
  void ClearLog();

 protected:
  void WhenAwake() override;
  void EachFrame() override;

 private:
  void Record(const LogMessage& message);
  void ShowLog();
  void ListActions();

  Ref<GameObject> _panel;
  Ref<Text> _log;
  Ref<GameObject> _actionList;
  /// A button with a text in it.
  Ref<Template> _actionTemplate;
  /// With their tags, the oldest first.
  std::deque<std::string> _entries;
  bool _logChanged = false;
};

}  // namespace engine
