/*
 * Prints log messages to stderr and passes them to listeners. `Exception` and `Failure` only build
 * a message; `Write` decides where it goes. With no app, it is printed whatever its level. With
 * one, the options' `printedLevel` limits printing alone, so listeners also receive messages below
 * it.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/App.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

struct LogState {
  Signal<const LogMessage&> written;
  bool announcing = false;
};

void Print(const LogMessage& message) {
  const std::string prefix = message.level == LogLevel::Info ? "" : EnumName(message.level) + ": ";
  std::fputs((prefix + message.text + '\n').c_str(), stderr);
}

bool IsContinuationByte(char byte) {
  constexpr unsigned kHighBits = 0xC0;
  constexpr unsigned kContinuation = 0x80;
  return (static_cast<unsigned char>(byte) & kHighBits) == kContinuation;
}

}  // namespace

std::string Log::Excerpt(std::string_view text) {
  if (text.size() <= kExcerptBytes) {
    return std::string(text);
  }
  size_t end = kExcerptBytes;
  // `text[end]` is the first byte left out. If it continues a UTF-8 character, the cut moves back
  // to that character's lead byte. A three-byte character starting at byte 999 is dropped whole,
  // so 999 bytes stay.
  while (end > 0 && IsContinuationByte(text[end])) {
    --end;
  }
  return fmt::format("{}… ({} more bytes)", text.substr(0, end), text.size() - end);
}

void Log::Exception(const std::exception& error) {
  Write({LogLevel::Exception, error.what(), FullTypeName(typeid(error))});
}

void Log::Failure(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    return;
  } catch (const std::exception& exception) {
    Exception(exception);
  } catch (...) {
    Write({LogLevel::Exception, "Something was thrown that is no exception", {}});
  }
}

void Log::Write(const LogMessage& message) {
  if (!App::Exists()) {
    Print(message);
    return;
  }
  // An empty `printedLevel` prints nothing, but listeners are still called.
  const std::optional<LogLevel> printed = App::Current().Options().printedLevel;
  if (printed && message.level >= *printed) {
    Print(message);
  }
  // What a listener logs is printed only, or one that fails would be called for ever.
  auto* state = App::Find<LogState>();
  if (state != nullptr && !state->announcing) {
    state->announcing = true;
    state->written.Emit(message);
    state->announcing = false;
  }
}

Signal<const LogMessage&>& Log::MessageWritten() {
  return App::Get<LogState>().written;
}

}  // namespace engine
