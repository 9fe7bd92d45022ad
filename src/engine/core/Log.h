#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
  LogLevel level = LogLevel::Info;
  std::string text;
  std::string trace;  ///< For an exception: its class.
};

/// The app's log, for the main thread. `Log::Info(text)` takes a text as it is;
/// `Log::Info("{} coins", count)` formats.
class Log {
 public:
  /// The most of a quoted text that a line keeps.
  static constexpr size_t kExcerptBytes = 1000;

  static void Info(std::string_view text) { Write({LogLevel::Info, std::string(text), {}}); }
  static void Warning(std::string_view text) { Write({LogLevel::Warning, std::string(text), {}}); }
  static void Error(std::string_view text) { Write({LogLevel::Error, std::string(text), {}}); }
  static void Exception(const std::exception& error);

  /// Logs whatever was thrown, unless it was a cancellation.
  static void Failure(const std::exception_ptr& error);

  template <class First, class... Rest>
  static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }
  template <class First, class... Rest>
  static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
  }

  /// A long text's head, cut between two characters, and how much it leaves out. For quoting
  /// replies and documents, which can be megabytes, in a log that issue reports send along.
  static std::string Excerpt(std::string_view text);

  static void Write(const LogMessage& message);
  static Signal<const LogMessage&>& MessageWritten();
};

/// Runs game code from the engine: what it throws is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
  try {
    callback();
  } catch (...) {
    Log::Failure(std::current_exception());
  }
}

}  // namespace engine
