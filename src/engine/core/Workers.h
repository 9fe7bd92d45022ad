#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Task.h"

namespace engine {

/// The threads that keep files and decoding off the frame. All that was handed to them is done
/// before the app ends.
class Workers {
 public:
  /// `work` runs on another thread, so it must touch no `Ref`, signal, log or app state. The task
  /// finishes in the frame loop.
  static Task<> Run(std::function<void()> work);

  /// Work that has been handed over and whose task has not finished yet.
  static int Pending();

  /// Blocks until the threads have nothing left to do.
  static void Drain();
};

/// `Workers::Run` with a result.
template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> RunOnWorker(Work work) {
  if constexpr (std::is_void_v<Result>) {
    co_await Workers::Run(std::move(work));
  } else {
    const auto result = std::make_shared<std::optional<Result>>();
    co_await Workers::Run([result, work = std::move(work)]() mutable { result->emplace(work()); });
    co_return std::move(result->value());
  }
}

}  // namespace engine
